#pragma once
// Why a level failed, for the panels that tell the player.
enum class FailReason : int { Unknown, TimeUp, Destroyed };
