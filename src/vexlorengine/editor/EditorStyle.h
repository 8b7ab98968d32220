#pragma once
// The editor's theme: a dark grey look with red headers and tabs, partly
// transparent. Written into the current ImGui context's style; colours are
// set by name, so the library's own colour order does not matter.
void ApplyEditorStyle();
