// The in-place line editor: the user corrects a shown value (a file name, at
// most kFileNameMax characters) by typing changes under it.
#pragma once

#include <string>
#include <string_view>

namespace zenthor {

// Shows label and value and reads corrections until an empty reply accepts
// the value. Under the value a typed character replaces, a blank keeps and a
// "*" deletes; trailing blanks count as "*", and a shorter reply that ends in a
// three-letter extension replaces the whole value. The single replies "*",
// "Q" and "q" return at once with the value "*" or "Q". An edit that would
// leave nothing restores the value shown first.
void UnderwriteEdit(std::string_view label, std::string& value);

// One correction: reply laid under value (the rules above, without the
// single-character replies). Returns the value shown first if nothing is left.
std::string ApplyUnderwrite(const std::string& value, std::string reply, const std::string& original);

}  // namespace zenthor
