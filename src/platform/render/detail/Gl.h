#pragma once

// OpenGL 3.3 core entry points, linked straight from libOpenGL (GLVND dispatches
// them to the context current on the thread, GLX or EGL alike).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
