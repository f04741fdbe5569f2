#include "engine/chains/chains.h"
#include "engine/names.h"
#include "engine/technique.h"
#include "engine/units.h"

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

  bool IsHinge(CellRef cell) const { return cell.column == hc && cell.row == hr; }
  bool InBox(CellRef cell) const {
    return BoxStart[cell.column] == BoxStart[hc] && BoxStart[cell.row] == BoxStart[hr];
  }

  // The hinge's line, and its box column by column, each in walking order.
  const CellRef (&LineCells() const)[9] { return Units.unit[Units.units[hc][hr][line]]; }
  const CellRef (&BoxCells() const)[9] { return Units.unit[Units.units[hc][hr][2]]; }

  // The cells that may be wings: those of the line, then those of the box,
  // in walking order, holding two of the hinge's digits and no other.
  // Worked out again for another hinge or line, and after a removal.
  struct Candidate {
    CellWord mask;
    CellRef cell;
    bool in_line;
  };
  Candidate candidates[16] = {};
  int candidate_count = 0;
  bool stale = true;

  void TakeCandidates() {
    const CellWord hinge_digits = Grid[hc][hr] & CellCandidates;
    candidate_count = 0;
    const auto take = [&](const CellRef (&cells)[9], bool in_line) {
      for (const CellRef cell : cells) {
        const CellWord mask = At(cell) & CellCandidates;
        if (!IsHinge(cell) && CandidateCount(mask) == 2 && !(mask & ~hinge_digits))
          candidates[candidate_count++] = Candidate{mask, cell, in_line};
      }
    };
    take(LineCells(), true);
    take(BoxCells(), false);
    stale = false;
  }

  // The first cell of the line, else of the box, whose candidates are
  // exactly `mask`; sets the flag of where it lay. False when there is none.
  bool FindWing(CellWord mask, CellRef& wing) {
    if (stale) TakeCandidates();
    for (int k = 0; k < candidate_count; ++k) {
      const Candidate& candidate = candidates[k];
      if (candidate.mask != mask) continue;
      if (!candidate.in_line)
        box_flag = true;
      else if (!InBox(candidate.cell))
        line_flag = true;
      wing = candidate.cell;
      return true;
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
      CellRef wing{};
      complete = FindWing(Pow2[z] | Pow2[s], wing);
      if (!complete) break;
      ++wings;
      FoundCol[wings] = wing.column;
      FoundRow[wings] = wing.row;
      At(wing) |= HingeWingMark;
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
    if (line_flag || !box_flag)
      for (const CellRef cell : LineCells())
        if ((!box_flag || InBox(cell)) && Act(cell.column, cell.row, z)) return true;
    if (!line_flag)
      for (const CellRef cell : BoxCells())
        if (Act(cell.column, cell.row, z)) return true;
    return false;
  }

  bool Act(int c, int r, int z) {
    const CellWord word = Grid[c][r];
    if ((word & HingeWingMark) || !(word & Pow2[z])) return false;
    auto describe = [&](Text which) {
      const char* pattern = size == 3 ? "XYZ-Wing" : size == 4 ? "WXYZ-Wing" : "Hinge-Wing";
      const std::string article = size == 3 ? "an " : "a ";
      const bool plain = line == 1 && line_flag && !box_flag;
      const std::string hint = (plain ? "There's " : "There's a conflict with ") + article + pattern + ".";
      if (WriteHint(which, hint, CR + std::string("The hinge cell is ") + FormatCoordinates(hc, hr))) return;
      MsgTitle = pattern;
      Msg = "Cell " + FormatCoordinates(c, r) + " contains a " + Digit(z) + " which conflicts with:" + CR +
            "     hinge cell " + FormatCoordinates(hc, hr) + " and " + CR + "     wing cells ";
      for (int k = 1; k <= wings; ++k) {
        Msg += FormatCoordinates(FoundCol[k], FoundRow[k]) + " ";
        Grid[FoundCol[k]][FoundRow[k]] |= CellHighlightB;
      }
      Grid[hc][hr] |= CellHighlightA;
    };
    stale |= mode == kApply;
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
      for (hinge.line = 0; hinge.line < 2; ++hinge.line) {
        hinge.stale = true;
        for (int z = 1; z <= 9; ++z)
          if ((Grid[c][r] & Pow2[z]) && hinge.TryDigit(z)) return;
      }
      Grid[c][r] &= ~HingeWingMark;
    }
}

}  // namespace quill
