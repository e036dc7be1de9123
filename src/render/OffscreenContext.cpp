/*
 * Makes a GL context on a hidden window and gives it two framebuffers: one to draw into, possibly
 * multisampled, and a single-sampled one to read from. Create starts SDL video, then makes the
 * window, the context and the targets in that order, and the destructor undoes as much of it as
 * was done. For a picture, call Bind, draw, then Resolve, and read the pixels after that.
 */
#include "render/OffscreenContext.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <glm/common.hpp>

#include "render/GlDialect.h"

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() noexcept {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

bool InitVideo(bool offscreen) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is process-wide; a window the app opens later must get the real driver.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

// Starts SDL video on the display when there is one, else on the offscreen (EGL) driver.
bool StartVideo(std::string* error) {
    if (InitVideo(!HasDisplay())) return true;
    // A display that is named but cannot be opened still gets the offscreen driver. Without one,
    // the first try was already offscreen, so repeating it would gain nothing.
    if (HasDisplay() && InitVideo(true)) return true;
    if (error != nullptr) *error = std::string("SDL video: ") + SDL_GetError();
    return false;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(glm::ivec2 size, int samples, std::string* error) {
    if (!StartVideo(error)) return nullptr;
    // From here on the object owns what is stored in it, so the later failures just return null
    // and leave the cleanup to the destructor.
    std::unique_ptr<OffscreenContext> c(new OffscreenContext());
    c->size_ = glm::clamp(size, glm::ivec2(1), glm::ivec2(8192));
    // Both 0 and 1 mean no multisampling: 1 becomes 0, 4 stays 4, 32 becomes 16.
    c->samples_ = samples <= 1 ? 0 : std::min(samples, 16);
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The window's 16 by 16 pixels don't limit the picture, which goes into renderbuffers of
    // size_.
    SDL_Window* window =
        SDL_CreateWindow("courier-offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        if (error != nullptr) *error = std::string("SDL window: ") + SDL_GetError();
        // window_ is still null here, so the destructor will not stop SDL video; it has to be done
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    c->window_ = window;
    c->context_ = SDL_GL_CreateContext(window);
    if (c->context_ == nullptr) {
        if (error != nullptr) *error = std::string("GL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    if (GlDialect::Version() < GlDialect::kNeededVersion) {
        if (error != nullptr) *error = "the GL context is older than 3.3";
        return nullptr;
    }
    if (!c->MakeTargets(error)) return nullptr;
    return c;
}

bool OffscreenContext::MakeTargets(std::string* error) {
    glGenRenderbuffers(3, renderbuffers_);
    auto storage = [this](unsigned buffer, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        if (samples > 0) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, format, size_.x, size_.y);
        }
    };
    // Colour and depth share one sample count, since a framebuffer with mixed counts would be
    // incomplete.
    storage(renderbuffers_[0], GL_RGBA8, samples_);
    storage(renderbuffers_[1], GL_DEPTH_COMPONENT24, samples_);
    // Always single-sampled, because glReadPixels cannot read from a multisampled framebuffer. It
    // needs no depth, as only colour is copied into it.
    storage(renderbuffers_[2], GL_RGBA8, 0);
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenFramebuffers(1, &readFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[2]);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    Bind();
    if (!ok && error != nullptr) *error = "the offscreen framebuffer is incomplete";
    return ok;
}

OffscreenContext::~OffscreenContext() {
    if (context_ != nullptr) {
        // GL deletes act on the current context, and another one may have been made current since.
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
        // Still 0 when creation stopped before MakeTargets; then there are no GL objects to
        // delete.
        if (drawFramebuffer_ != 0) {
            glDeleteFramebuffers(1, &drawFramebuffer_);
            glDeleteFramebuffers(1, &readFramebuffer_);
            glDeleteRenderbuffers(3, renderbuffers_);
        }
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void OffscreenContext::Bind() const noexcept {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

// Expects this context to be current already, as Bind leaves it.
void OffscreenContext::Resolve() const noexcept {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readFramebuffer_);
    // Source and destination rectangles are equal because a multisampled blit may not scale.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    // Drawing goes back to the first framebuffer, so a caller can go on drawing after a read
    // without another Bind.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
}

std::string OffscreenContext::rendererName() const {
    const auto* name = glGetString(GL_RENDERER);
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}
