// The pictures of the six chess pieces, 32 x 32 pixels each, as text: one
// string per pixel row, top row first. The shapes are the viewer's own.
//
//   '.'  outside the piece: the mask is white there, the piece bitmap black
//   '#'  inside, drawn black (outline and markings)
//   'Y'  inside, the bright colour of the piece's side
//   'o'  inside, the dark colour of the piece's side (shading)
#pragma once

namespace zenthor::viewer::resources {

inline constexpr int kArtSize = 32;

// Indexed by piece kind - 1: pawn, knight, bishop, rook, queen, king.
extern const char* const kPieceArt[6][kArtSize];

}  // namespace zenthor::viewer::resources
