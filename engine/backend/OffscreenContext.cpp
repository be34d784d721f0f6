// EGL set-up of the off-screen context: surfaceless display, pbuffer surface, ES 2 context.
#include "engine/backend/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {
namespace {

// Opens a GL ES 2 context on a memory surface, with no window system involved. Open takes the
// steps in EGL's order: display, initialisation, config, surface, context, make current. The
// display comes from a client extension, which has to be looked up before any display exists. A
// failed step undoes the earlier ones and reports a reason; after success the object owns the
// surface and context and releases both in its destructor.
bool HasClientExtension(const char* name) {
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  return extensions != nullptr && std::strstr(extensions, name) != nullptr;
}

EGLDisplay SurfacelessDisplay() {
  if (!HasClientExtension("EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
  // An extension function, so its address is fetched at run time rather than linked.
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

EGLConfig ChooseConfig(EGLDisplay display) {
  const EGLint attributes[] = {EGL_SURFACE_TYPE,
                               EGL_PBUFFER_BIT,
                               EGL_RENDERABLE_TYPE,
                               EGL_OPENGL_ES2_BIT,
                               EGL_RED_SIZE,
                               8,
                               EGL_GREEN_SIZE,
                               8,
                               EGL_BLUE_SIZE,
                               8,
                               EGL_ALPHA_SIZE,
                               8,
                               EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // EGL reports success even when no config matches, so the count is tested too. The colour sizes
  // asked for are minimums.
  if (eglChooseConfig(display, attributes, &config, 1, &count) != EGL_TRUE || count == 0) return nullptr;
  return config;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Open(int width, int height, std::string* error) {
  // Stores the reason if the caller wants one, and its nullptr becomes the empty result of Open.
  const auto fail = [error](const char* reason) {
    if (error != nullptr) *error = reason;
    return nullptr;
  };
  if (width <= 0 || height <= 0) return fail("the surface needs a positive size");
  const EGLDisplay display = SurfacelessDisplay();
  if (display == EGL_NO_DISPLAY) return fail("EGL has no surfaceless platform");
  if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) return fail("EGL does not initialise");
  const EGLConfig config = ChooseConfig(display);
  if (config == nullptr || eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    eglTerminate(display);
    return fail("EGL offers no RGBA8 pbuffer config for GL ES 2");
  }
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // Tried only with a valid surface, so the test for a missing context below covers both failures.
  const EGLContext context =
      surface != EGL_NO_SURFACE ? eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes) : EGL_NO_CONTEXT;
  if (context == EGL_NO_CONTEXT || eglMakeCurrent(display, surface, surface, context) != EGL_TRUE) {
    // Undone in reverse order, and only what was really made.
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglTerminate(display);
    return fail("EGL cannot make a GL ES 2 context on a pbuffer");
  }
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<OffscreenContext>(new OffscreenContext(display, surface, context, width, height));
}

OffscreenContext::OffscreenContext(void* display, void* surface, void* context, int width, int height)
    : display_(display), surface_(surface), context_(context), width_(width), height_(height) {}

// The display stays initialised for the next context: terminating it unloads Mesa's driver, which
// leaves its allocations behind.
OffscreenContext::~OffscreenContext() {
  // Released first, because EGL puts off destroying a context or surface while it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglDestroySurface(display_, surface_);
}

}  // namespace engine
