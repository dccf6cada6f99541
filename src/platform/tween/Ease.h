#pragma once
// Ease curves: how a tween's progress maps to the share of the way covered.
namespace gh {

// Scene files store these as integers: append new curves at the end, before Count.
enum class Ease {
    Linear,
    Spring,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

// The curve at progress t (clamped to 0..1); 0 at 0 and 1 at 1 for every curve. Back, elastic
// and spring curves overshoot in between. An unknown curve reads as linear.
float ease(Ease e, float t);

}  // namespace gh
