#pragma once
// A framebuffer object of the renderer's own, drawn into instead of the window: made, given its
// attachments while bound, then checked once.
namespace gh {

class Framebuffer {
public:
    Framebuffer() = default;
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    // Makes a new one (giving up any before) and binds it, for the attachments that follow.
    void create();
    // Binds the window's framebuffer again; false, with this one given up, when the GL cannot draw
    // into what was attached.
    bool complete();
    void release();
    unsigned id() const { return id_; }
    bool made() const { return id_ != 0; }

private:
    unsigned id_ = 0;
};

}  // namespace gh
