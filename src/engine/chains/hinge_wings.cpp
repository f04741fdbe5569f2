#include "engine/chains/chains.h"
#include "engine/names.h"
#include "engine/technique.h"

namespace quill {
namespace {

struct HingeWings {
  int mode;
  std::int32_t& changed;
  int size;
  int hc = 0, hr = 0;  // the hinge
  int line = 0;        // 0: the hinge's column, 1: its row
  int wings = 0;       // wings found for the current digit
  bool line_flag = false;  // a wing lies on the line outside the hinge's box
  bool box_flag = false;   // a wing was found by the box search

  bool InLine(int c, int r) const { return line == 0 ? c == hc : r == hr; }
  bool InBox(int c, int r) const { return BoxStart[c] == BoxStart[hc] && BoxStart[r] == BoxStart[hr]; }

  // Cell i (0..8) of the hinge's line, and of its box column by column.
  void LineCell(int i, int& c, int& r) const {
    c = line == 0 ? hc : i + 1;
    r = line == 0 ? i + 1 : hr;
  }
  void BoxCell(int i, int& c, int& r) const {
    c = BoxStart[hc] + i / 3;
    r = BoxStart[hr] + i % 3;
  }

  // The first cell of the line, else of the box, whose candidates are
  // exactly `mask`; sets the flag of where it lay. False when there is none.
  bool FindWing(CellWord mask, int& c, int& r) {
    for (int i = 0; i < 9; ++i) {
      LineCell(i, c, r);
      if ((c != hc || r != hr) && (Grid[c][r] & CellCandidates) == mask) {
        if (!InBox(c, r)) line_flag = true;
        return true;
      }
    }
    for (int i = 0; i < 9; ++i) {
      BoxCell(i, c, r);
      if ((c != hc || r != hr) && (Grid[c][r] & CellCandidates) == mask) {
        box_flag = true;
        return true;
      }
    }
    return false;
  }

  // Seeks a wing {z, s} for every other hinge digit s and, when all are
  // there, acts on the cells of the region that hold z. The wings are listed
  // in FoundCol/FoundRow 1..size - 1. Returns true when the routine must return.
  bool TryDigit(int z) {
    wings = 0;
    line_flag = box_flag = false;
    bool complete = true;
    for (int s = 1; s <= 9 && complete; ++s) {
      if (s == z || !(Grid[hc][hr] & Pow2[s])) continue;
      int c = 0, r = 0;
      complete = FindWing(Pow2[z] | Pow2[s], c, r);
      if (!complete) break;
      ++wings;
      FoundCol[wings] = c;
      FoundRow[wings] = r;
      Grid[c][r] |= HingeWingMark;
    }
    if (complete && ScanRegion(z)) return true;
    for (int k = 1; k <= wings; ++k) Grid[FoundCol[k]][FoundRow[k]] &= ~HingeWingMark;
    return false;
  }

  // The region whose cells see the hinge and every wing: all of the line
  // while no wing lies in the box off the line, all of the box while no wing
  // lies on the line outside the box; with wings of both kinds, the line's
  // cells inside the box.
  bool ScanRegion(int z) {
    for (int i = 0; i < 9 && (line_flag || !box_flag); ++i) {
      int c = 0, r = 0;
      LineCell(i, c, r);
      if ((!box_flag || InBox(c, r)) && Act(c, r, z)) return true;
    }
    for (int i = 0; i < 9 && !line_flag; ++i) {
      int c = 0, r = 0;
      BoxCell(i, c, r);
      if (Act(c, r, z)) return true;
    }
    return false;
  }

  bool Act(int c, int r, int z) {
    const CellWord word = Grid[c][r];
    if ((word & HingeWingMark) || !(word & Pow2[z])) return false;
    auto describe = [&](Text which) {
      const char* pattern = size == 3 ? "XYZ-Wing" : size == 4 ? "WXYZ-Wing" : "Hinge-Wing";
      const std::string article = size == 3 ? "an " : "a ";
      if (which != Text::kExplain) {
        const bool plain = line == 1 && line_flag && !box_flag;
        Msg = (plain ? "There's " : "There's a conflict with ") + article + pattern + ".";
        if (which == Text::kHint2) Msg += std::string(2, CR) + "The hinge cell is " + FormatCoordinates(hc, hr);
        return;
      }
      MsgTitle = pattern;
      Msg = "Cell " + FormatCoordinates(c, r) + " contains a " + Digit(z) + " which conflicts with:" + CR +
            "     hinge cell " + FormatCoordinates(hc, hr) + " and " + CR + "     wing cells ";
      for (int k = 1; k <= wings; ++k) {
        Msg += FormatCoordinates(FoundCol[k], FoundRow[k]) + " ";
        Grid[FoundCol[k]][FoundRow[k]] |= CellHighlightB;
      }
      Grid[hc][hr] |= CellHighlightA;
    };
    return ActOnTarget(mode, Target{c, r, Pow2[z]}, changed, describe);
  }
};

}  // namespace

// XYZ-, WXYZ- and hinge-wings: a hinge cell of `size` candidates and, for one
// of its digits z, a wing {z, s} for each other hinge digit s, each sharing
// the hinge's line or box. One of them holds z, so z goes from every cell
// that sees the hinge and all the wings.
void FindHingeWings(int mode, std::int32_t& changed, int size) {
  HingeWings hinge{mode, changed, size};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      if ((Grid[c][r] & CellGiven) || CountCandidates(c, r) != size) continue;
      hinge.hc = c;
      hinge.hr = r;
      Grid[c][r] |= HingeWingMark;
      for (hinge.line = 0; hinge.line < 2; ++hinge.line)
        for (int z = 1; z <= 9; ++z)
          if ((Grid[c][r] & Pow2[z]) && hinge.TryDigit(z)) return;
      Grid[c][r] &= ~HingeWingMark;
    }
}

}  // namespace quill
