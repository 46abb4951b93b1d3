// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_GL_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_GL_H

// OpenGL 3.3 core entry points, linked straight from libOpenGL (GLVND dispatches
// them to the context current on the thread, GLX or EGL alike).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_GL_H
