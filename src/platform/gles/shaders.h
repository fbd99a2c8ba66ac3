#pragma once

#include "platform/gles/shader_program.h"

namespace Korvalo::Platform {

/// Lit meshes. It needs SHADOW_TAPS (0, 1 or 3) and HAS_PICTURE (0 or 1) defined.
extern const ShaderSource litMeshShader;
/// The depth of meshes alone, exactly as the lit shader writes it.
extern const ShaderSource meshDepthShader;
/// Images and glyphs.
extern const ShaderSource flatShader;

}  // namespace Korvalo::Platform
