#pragma once
/*
 * Inspector widgets the props share: a name field of at most 99 characters
 * (object names typed into a 100-byte field) and a float field that never
 * leaves the finite range.
 */
#include <string>

namespace PropInspector {

// A text field bound to name; returns true when it changed.
bool NameField(const char* label, std::string& name);
// An InputFloat with format "%.3f"; values beyond the largest float are
// clamped to it. Returns true when it changed.
bool FloatField(const char* label, float& value);

}  // namespace PropInspector
