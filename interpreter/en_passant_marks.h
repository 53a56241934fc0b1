// En passant written apart from its move: '8.dxe6 e.p.', '8.dxe6 ep',
// '8.dxe6 e.p', '8.dxe6 (ep)', in any letter case. After a pawn capture en
// passant such a word belongs to the capture and is dropped; anywhere else it
// stays and means what it means without this rule (a move that cannot be
// played). The replay (interpreter/replay.h) drops the marks as it reads.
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
// begins with, an en-passant mark: the quick test that spares the replay of
// a text without one any further look.
bool MayHoldEnPassantMark(std::string_view text);

// Whether the last move played was a pawn capture en passant: a pawn capture
// onto the square the other side's pawn passed over on the move before.
bool JustCapturedEnPassant(const ChessGame& game);

// end is the end of a capture's word in a text of words separated by blanks,
// ending at textEnd. When the next word is or begins with an en-passant mark,
// the mark becomes blanks and the result is its last character, so that the
// reading goes on after it (with what was glued to "e.p."); otherwise end.
char* BlankEnPassantMarkAfter(char* end, const char* textEnd);

}  // namespace zenthor
