#pragma once
// Reads a stored window description and builds the component tree from it.
//
//   object MainForm: TMainForm
//     Caption = 'Setup'
//     Font.Height = -11
//     Anchors = [akLeft, akTop]
//     Lines = ('first line' '' 'third line')
//     OnActivate = FormActivate
//     object BoardImage1: TBoardImage
//       ...
//     end
//   end
//
// FormParser turns the text into a tree of objects and properties;
// FormBuilder creates the components and writes their properties. Any fault
// raises EReadError naming its line; the reader never crashes on bad input.

#include "toolkit/core/Component.h"

#include <QString>

namespace toolkit {

namespace FormReader {
// Builds the description's tree on root, which must be of the class the
// description's outermost object names.
void Read(TComponent *root, const QString &text);
// The same, from an embedded resource.
void ReadResource(TComponent *root, const QString &resourcePath);
} // namespace FormReader

} // namespace toolkit
