// Writes pictures of a few boards into the build folder for a person to look
// at, and checks that each was written whole.
#include <QtTest>

#include "board_fixture.h"

namespace quill {
namespace {

// A puzzle with some entries, values and pencil-marks.
void FillSampleGrid() {
  const char* puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  for (int i = 0; i < 81; ++i) {
    // The string runs row by row from the top left, and the grid counts from 1: index 10 is column
    // 2, row 2.
    const int c = i % 9 + 1, r = i / 9 + 1;
    Grid[c][r] = puzzle[i] == '.' ? CellCandidates : (CellGiven | Pow2[puzzle[i] - '0']);
  }
  // Four empty cells of row 1 get a value that is not a given, then two, three and five
  // candidates, so one picture shows several pencil-mark arrangements.
  Grid[3][1] = Pow2[4];
  Grid[4][1] = testing::Candidates({2, 6});
  Grid[6][1] = testing::Candidates({2, 6, 8});
  Grid[7][1] = testing::Candidates({1, 8, 9, 2, 4});
}

void Save(Board& board, const QString& name) {
  board.ApplyLayout();
  board.DrawBoard();
  const QString path = QString(QUILL_OUTPUT_DIR) + "/" + name;
  QVERIFY(board.view().surface().Image().save(path));
  // QImage compares unequal when the formats differ, and a loaded PNG may come back in another
  // one, hence the conversion first.
  QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), board.view().surface().Image());
}

}  // namespace

class BoardImagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before each test function, so settings and cells changed for one picture
  // don't reach the next.
  void init() {
    testing::ResetBoardState(640, 560);
    PencilmarkLayout = 0;
    FillSampleGrid();
  }

  void default_style() {
    Board board;
    Save(board, "board-default.png");
  }

  void thick_3d_lines_with_textures() {
    PrimGridThick = 10;
    SecGridThick = 4;
    Grid3DPrim = Grid3DSec = -1;
    Colors[5] = Rgb(150, 120, 90);
    Colors[6] = Rgb(120, 150, 170);
    GivenCellTexture = 9;
    UnknownCellTexture = 12;
    GridLineTexture = 10;
    PencilmarkLines = -1;
    // The line thicknesses changed after init laid the board out, so the cell sizes must be
    // computed again before drawing.
    LayoutBoard(640, 560, 0);
    Board board;
    Save(board, "board-3d-textures.png");
  }

  void alerts_highlights_and_a_chain() {
    Grid[3][2] |= CellAlert;
    Grid[5][3] = testing::Candidates({4, 7}) | CellAlert;
    Grid[2][3] |= CellHighlightA;
    Grid[3][3] |= CellHighlightB;
    Grid[9][9] |= CellSelected;
    Grid[8][8] |= 4 << CellColorShift;
    for (auto [c, r, d] : {std::tuple{2, 5, 2}, {3, 5, 9}, {3, 7, 5}, {8, 5, 2}}) Grid[c][r] = testing::Candidates({d, 7 - (d % 3)});
    // Neighbours in the chain share a digit: 5 joins the first two cells and 9 the last two, while
    // 2 stands at both ends.
    Grid[2][5] = testing::Candidates({2, 5});
    Grid[3][5] = testing::Candidates({5, 9});
    Grid[3][7] = testing::Candidates({9, 2});
    // Slot 0 holds the number of cells and the kind of chain; the cells follow from slot 1.
    FoundCol[0] = 3;
    FoundRow[0] = -2;
    FoundCol[1] = 2, FoundRow[1] = 5;
    FoundCol[2] = 3, FoundRow[2] = 5;
    FoundCol[3] = 3, FoundRow[3] = 7;
    StrongLinks = 1;
    ViewMask = 0x3FE & ~Pow2[1];
    Board board;
    Save(board, "board-alerts-chain.png");
  }
};

}  // namespace quill

QTEST_MAIN(quill::BoardImagesTest)
#include "board_images_test.moc"
