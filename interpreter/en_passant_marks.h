// En passant written apart from its move: '8.dxe6 e.p.', '8.dxe6 ep',
// '8.dxe6 e.p', '8.dxe6 (ep)', in any letter case. After a pawn capture onto
// the en-passant square such a word belongs to the capture and is dropped
// before the moves are read; anywhere else it stays and means what it means
// without this rule (a move that cannot be played).
#pragma once

#include <cstddef>
#include <string_view>

#include "rules/chess_game.h"

namespace zenthor {

// How many characters at the start of word are an en-passant mark: the whole
// word when it is "ep", "e.p", "e.p." or "(ep)"; 4 when "e.p." is glued to
// the word after it, as the loader's removal of the blanks after periods
// leaves it ('e.p.dxe6', 'e.p.9.Nf3'); 0 otherwise.
std::size_t EnPassantMarkLength(std::string_view word);

// Whether text (words separated by blanks or CRs) holds a word that is, or
// begins with, an en-passant mark: the quick test before the replay of
// BlankEnPassantMarks.
bool MayHoldEnPassantMark(std::string_view text);

// Replays the move text (words separated by blanks or CRs, move numbers
// allowed) from the starting position and turns into blanks every
// en-passant mark that follows a pawn capture en passant, up to the first
// move that cannot be played. The text keeps its length; game is left at the
// last position reached.
void BlankEnPassantMarks(ChessGame& game, char* text, std::size_t length);

}  // namespace zenthor
