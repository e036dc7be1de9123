#include "render/EdgeSmoothing.h"

#include "render/EdgeShaders.h"
#include "render/GlDialect.h"

namespace {

constexpr int kSceneUnit = 0;

}  // namespace

EdgeSmoothing::~EdgeSmoothing() {
    if (vao_ == 0) return;  // never initialised: there may be no context
    Release();
    glDeleteVertexArrays(1, &vao_);
}

bool EdgeSmoothing::Init(std::string* error) {
    if (!program_.Build(EdgeShaders::kVertex, EdgeShaders::kFragment, error)) return false;
    glGenVertexArrays(1, &vao_);  // a core context draws nothing without one, even bufferless
    return true;
}

void EdgeSmoothing::Release() noexcept {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0) glDeleteTextures(1, &colour_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

unsigned EdgeSmoothing::Target(glm::ivec2 size) {
    if (framebuffer_ != 0 && size == size_) return framebuffer_;
    Release();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Linear, so that one read between four pixel centres blends all four; clamped, so the last
    // column and row blend only with themselves.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return 0;
    }
    size_ = size;
    return framebuffer_;
}

int EdgeSmoothing::Draw(unsigned framebuffer, glm::ivec2 size) {
    if (framebuffer_ == 0 || size != size_) return 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Every pixel is written, so neither the target's depth nor its old colour matters; the UI
    // drawn next clears nothing and tests no depth.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    glActiveTexture(GL_TEXTURE0 + kSceneUnit);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glUniform1i(program_.Uniform("uScene"), kSceneUnit);
    glUniform2f(program_.Uniform("uTexel"), 1.0f / static_cast<float>(size.x),
                1.0f / static_cast<float>(size.y));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return 1;
}
