// The Print button: the current board image at its size and place with its
// rating and given count, or a run of pages of new games, captioned and
// numbered, with optional pages of their solutions. Output goes to the
// system's default printer, in its pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "config/configure.h"
#include "config/print_layout.h"
#include "config/print_renderer.h"
#include "engine/generator.h"
#include "engine/grid.h"
#include "engine/history.h"
#include "engine/options.h"
#include "engine/rater.h"
#include "engine/solver.h"
#include "engine/util.h"
#include "game/settings.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "window/help_texts.h"
#include "window/main_window.h"

namespace quill {
namespace {

constexpr const char* kPrintRatingWords[8] = {"None",    "Easy",    "Medium",             "Hard",
                                              "Very hard", "Extreme", "Multiple solutions", "Impossible"};
// A run prints at most 99 pages of at most 12 games.
constexpr int kMaxPages = 99;

QString RatingWord(std::int32_t rating) {
  return rating >= 0 && rating <= 7 ? kPrintRatingWords[rating] : kPrintRatingWords[0];
}

using Cells = std::array<std::array<CellWord, 10>, 10>;

Cells CopyCells() {
  Cells cells{};
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) cells[c][r] = Grid[c][r];
  return cells;
}

void PutCells(const Cells& cells) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) Grid[c][r] = cells[c][r];
}

// The solved board of the grid: each cell's candidates become its solution digit.
Cells SolvedCells() {
  Cells cells = CopyCells();
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) {
      const CellWord solution = (Grid[c][r] >> 10) & CellCandidates;
      cells[c][r] = (Grid[c][r] & ~CellCandidates) | solution;
    }
  return cells;
}

// Tells the user when the printer is missing or has failed; true then.
bool ReportPrinterProblem(const Printer* printer, QWidget* owner) {
  if (printer && !printer->Failed()) return false;
  const std::string reason = printer ? "\r\r" + printer->ErrorText() : std::string();
  MsgBox("Unable to print." + reason, kMbOk, kProgramName, owner);
  return true;
}

}  // namespace

void frmConfigure::cmdPrint_Click() {
  if (Updating != 0) {
    // A run is busy: the button only offers to stop it, and not while the
    // run rates the current game again, which a stop would leave wrong.
    if (!print_run_finishing_ &&
        MsgBox("Would you like to stop searching?", kMbYesNo + kMbQuestion + kMbDefaultButton2, kProgramName,
               this) == kIdYes)
      Searching = 0;
    return;
  }
  // Another search (a listing of solutions) owns the grid.
  if (SearchRunning()) return;
  if (optPrintGame[0]->Value())
    PrintCurrentGame();
  else
    PrintNewGames();
}

void frmConfigure::PrintCurrentGame() {
  const double w = txtPrintWidth->Number(), h = txtPrintHeight->Number();
  if (!(w > 0) || !(h > 0)) return;
  const std::unique_ptr<Printer> printer = OpenPrinter();
  if (ReportPrinterProblem(printer.get(), this)) return;
  const auto px = [](double inches, double twips_per_pixel) {
    return RoundToInt(std::clamp(inches * 1440 / twips_per_pixel, -1e9, 1e9));
  };
  const double tx = printer->TwipsPerPixelX(), ty = printer->TwipsPerPixelY();
  const int left = px(txtPrintLeft->Number(), tx), top = px(txtPrintTop->Number(), ty);
  const int width = px(w, tx), height = px(h, ty);
  printer->SetFontName("Arial");
  printer->SetCurrentX(0);
  printer->SetCurrentY(0);
  printer->Print(" ");
  printer->StretchImage(main_.board().build().Image(), left, top, width, height);
  printer->SetCurrentX(left);
  printer->SetCurrentY(top + height);
  const QString word = RatingWord(Rating);
  printer->Print(word, false);
  const QString givens = QString("# given cells: %1").arg(GivenCount);
  const double givens_width = printer->TextWidth(givens);
  if (RoundToInt(printer->TextWidth(word)) + givens_width <= width) {
    printer->SetCurrentX(left + width - givens_width);
    printer->SetCurrentY(top + height);
    printer->Print(givens, false);
  }
  printer->EndDoc();
  ReportPrinterProblem(printer.get(), this);
}

void frmConfigure::ShowPreviewSearchBox() {
  Surface& preview = picPrintPreview->surface();
  const QString text = " Searching ";
  const int t = RoundToInt(preview.TextWidth(text)), u = RoundToInt(preview.TextHeight(text));
  const int left = (preview.Width() - t) / 2, top = (preview.Height() - u) / 2;
  preview.FillBox(left - 10, top - 10, left + t + 10, top + u + 10, 0x000000);
  preview.FillBox(left, top, left + t, top + u, 0xFFFFFF);
  preview.SetForeColor(0xC0C0C0);
  preview.SetCurrentPoint(left + 1, top + 1);
  preview.Print(text);
  preview.SetForeColor(0x000000);
  preview.SetCurrentPoint(left, top);
  preview.Print(text);
  picPrintPreview->Refresh();
}

void frmConfigure::PrintNewGames() {
  const double asked = txtNumPages->Number();
  if (asked == 0) {
    MsgBox("Please enter the number of pages you'd like to print.", kMbOk, kProgramName, this);
    return;
  }
  // Settings that no game can meet would search until the user stops.
  if (RevealPattern != 8) {
    if (const std::string problem = NewGameSettingsProblem(); !problem.empty()) {
      MsgBox(problem, kMbOk, kProgramName, this);
      return;
    }
    if (const std::string question = FewGivensQuestion(); !question.empty() &&
        MsgBox(question, kMbYesNo, kProgramName, this) != kIdYes)
      return;
  }
  const std::unique_ptr<Printer> printer = OpenPrinter();
  if (ReportPrinterProblem(printer.get(), this)) return;
  const int pages = static_cast<int>(std::clamp(std::floor(asked + 0.5), -1.0, double(kMaxPages)));
  Updating = -1;
  ShowPreviewSearchBox();
  const Cells kept = CopyCells();
  // Applying the solve logic to a game of the run stores undo steps that
  // belong to no game: the current game's history comes back after each.
  const HistoryState history = SaveHistoryState();
  printer->SetFontName("Arial");

  const PageSlots games = LayOutPage(PrintLayout(cmbGamesPerPage->ListIndex()), printer->WidthPixels(),
                                     printer->HeightPixels());
  std::vector<Cells> solutions(1);  // by game number, from 1
  bool stopped = false;
  const auto caption = [&](int x, int y, int side, int number) {
    const QString label = QString("Game #%1").arg(number);
    printer->SetCurrentX(x + side - printer->TextWidth(label));
    printer->SetCurrentY(y + side);
    printer->Print(label, false);
  };
  const auto print_slot = [&](const PageSlots& places, int k) {
    DrawPrintBoard(main_.board().print(), main_.board().texture(), true);
    printer->StretchImage(main_.board().print().Image(), places.Left(k), places.Top(k), places.side, places.side);
  };
  for (int page = 1; page <= pages && !stopped && !printer->Failed(); ++page) {
    printer->SetCurrentX(0);
    printer->SetCurrentY(0);
    printer->Print(" ");
    for (int k = 0; k < games.Count() && !stopped; ++k) {
      for (;;) {
        GamesScreened = 0;
        if (GenerateNewGame() != -1) {
          stopped = true;
          break;
        }
        if (FillUnknownCells != 0 || ApplySolveLogic != 0) FillPencilMarks();
        if (ApplySolveLogic == 0) break;
        const std::int32_t solved = SolveGrid(kSolveApplyLogic);
        RestoreHistoryState(history);
        if (solved == -2) {
          stopped = true;
          break;
        }
        if (solved == 0) break;  // the logic alone solves it: make another
      }
      if (stopped) break;
      print_slot(games, k);
      printer->SetCurrentX(games.Left(k));
      printer->SetCurrentY(games.Top(k) + games.side);
      printer->Print(RatingWord(Rating), false);
      const int number = static_cast<int>(solutions.size());
      caption(games.Left(k), games.Top(k), games.side, number);
      // Kept whatever the box says now: it is read once, after the last page.
      solutions.push_back(SolvedCells());
    }
    if (!stopped) printer->NewPage();
  }
  const int printed = static_cast<int>(solutions.size()) - 1;
  if (!stopped && chkIncludeSolutions->Value() == 1 && printed > 0) {
    const PageSlots places = LayOutPage(SolutionsLayout(), printer->WidthPixels(), printer->HeightPixels());
    int number = 0;
    const int solution_pages = (printed + places.Count() - 1) / places.Count();
    for (int page = 1; page <= solution_pages && number < printed; ++page) {
      printer->SetCurrentX(0);
      printer->SetCurrentY(0);
      printer->Print(" ");
      for (int k = 0; k < places.Count(); ++k) {
        if (++number > printed) break;
        PutCells(solutions[number]);
        print_slot(places, k);
        caption(places.Left(k), places.Top(k), places.side, number);
      }
      if (number < printed || printed % places.Count() == 0) printer->NewPage();
    }
  }
  // A stopped run prints nothing of what it made: the job is cancelled.
  if (stopped)
    printer->KillDoc();
  else
    printer->EndDoc();

  PutCells(kept);
  RestoreHistoryState(history);
  CountGivens();
  print_run_finishing_ = true;
  RateGame();
  print_run_finishing_ = false;
  picPrintPreview->surface().Clear();
  picPrintPreview_Paint();
  picPrintPreview->Refresh();
  main_.DrawBoard();
  main_.Refresh();
  Updating = 0;
  ReportPrinterProblem(printer.get(), this);
}

}  // namespace quill
