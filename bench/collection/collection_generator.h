// A large collection file made reproducibly from a few real games: the same
// move texts again and again under varied headers, with comment lines added
// so that the games have the size of annotated games.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zenthor::bench {

// The move texts (from "1." to the result) of the games in a collection
// file's text, one per game, line ends as in the file.
std::vector<std::string> MoveTextsOf(const std::string& collection);

// A collection of games games of about targetBytes bytes in all, with CR LF
// line ends. The same arguments always give the same text.
std::string GenerateCollection(const std::vector<std::string>& moveTexts, int games, std::size_t targetBytes);

}  // namespace zenthor::bench
