#pragma once
// The program's two file types, as the file dialogs filter them.
#include "platform/file_type.h"

namespace FileTypes {

// The GDL text saved from the "Create 3D" window.
extern platform::FileType pText;
// The program's documents (.mdn).
extern platform::FileType pModanovafileModanovaform;

void Initialize();

} // namespace FileTypes
