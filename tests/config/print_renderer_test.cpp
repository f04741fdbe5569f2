// The print image: its size by the line settings, its plain look, the digits
// it prints whatever the view, and that the board's own layout is left alone.
#include "config/print_renderer.h"

#include <QtTest>

#include "window/bevel.h"
#include "window/board_drawing.h"
#include "window/board_fixture.h"
#include "window/textures.h"

namespace quill {
namespace {

using testing::Candidates;

// A few givens, a value, a pair, three and five candidates.
void FillSampleGrid() {
  // Cells are addressed column first and counted from 1, so Grid[3][1] is the third cell of the
  // top row.
  InitGridModel();
  const char* row1 = "53..7....";
  for (int c = 1; c <= 9; ++c) Grid[c][1] = row1[c - 1] == '.' ? CellCandidates : CellGiven | Pow2[row1[c - 1] - '0'];
  // A digit bit without CellGiven makes this a filled-in value, which takes the unknown cells'
  // background and not the givens'.
  Grid[3][1] = Pow2[4];
  Grid[4][1] = Candidates({2, 6});
  Grid[6][1] = Candidates({2, 5, 8});
  Grid[8][1] = Candidates({1, 2, 4, 8, 9});
  // Cells whose column and row add up to a multiple of 4 become givens: column 2, row 2 holds 4 %
  // 9 + 1 = 5. The result is no legal puzzle, as column 9 has a 1 in rows 3 and 7; it only has to
  // give the renderer something to draw.
  for (int c = 1; c <= 9; ++c)
    for (int r = 2; r <= 9; ++r) Grid[c][r] = (c + r) % 4 ? CellCandidates : CellGiven | Pow2[(c * r) % 9 + 1];
}

// Renders with whatever the style and grid globals hold at the call, on a fresh strip and surface,
// so two results differ only through state changed between the calls.
QImage Printed(bool numbers = true) {
  Surface strip;
  MakeTextureStrip(strip);
  Surface picPrint(500, 500);
  DrawPrintBoard(picPrint, strip, numbers);
  return picPrint.Image();
}

}  // namespace

class PrintRendererTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt runs this before each test and each data row, which lets the tests change the globals
  // without putting them back.
  void init() {
    testing::ResetBoardState();
    FillSampleGrid();
  }

  // The cell is what two borders, four primary and six secondary lines leave of 500 pixels,
  // divided by 9 and rounded down; the image is then added up again from whole cells. By default
  // 500 - 20 - 32 = 448 gives 49, and 9 x 49 + 52 = 493.
  void sides_data() {
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("image");
    QTest::newRow("default style") << 10 << 8 << 0 << 49 << 493;
    QTest::newRow("no lines") << 0 << 0 << 0 << 55 << 495;
    QTest::newRow("secondary lines") << 10 << 8 << 4 << 47 << 499;
    QTest::newRow("lines that fill 500 exactly") << 40 << 30 << 20 << 20 << 500;
    QTest::newRow("two-pixel cells") << 5 << 50 << 45 << 2 << 498;
    // As written these give cells of 0 and -12 pixels; a cell keeps one pixel.
    QTest::newRow("lines leave no cell") << 6 << 50 << 47 << 1 << 503;
    QTest::newRow("thickest lines") << 50 << 50 << 50 << 1 << 609;
  }
  void sides() {
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(int, s);
    QFETCH(int, cell);
    QFETCH(int, image);
    ExtBorderThick = b;
    PrimGridThick = p;
    SecGridThick = s;
    QCOMPARE(PrintCellSide(), cell);
    QCOMPARE(PrintImageSide(), image);
    QCOMPARE(Printed().size(), QSize(image, image));
  }

  void defaultStyleGeometry() {
    // The first cell starts after border and line, 10 + 8 = 18; a block further on adds three
    // cells and a line, 18 + 147 + 8 = 173.
    const CellGeometry cells = CellsOfSize(PrintCellSide(), PrintCellSide());
    QCOMPARE(cells.Left(1), 18);
    QCOMPARE(cells.Left(4), 173);
    QCOMPARE(cells.Left(7), 328);
    QCOMPARE(cells.Left(9) + cells.width - 1, 474);
    // The sizes are two thirds, a third, a quarter and a fifth of the 49-pixel cell.
    QVERIFY(qAbs(cells.digit_size - 32.67) < 0.005);
    QVERIFY(qAbs(cells.pair_size - 16.33) < 0.005);
    QVERIFY(qAbs(cells.quad_size - 12.25) < 0.005);
    QVERIFY(qAbs(cells.mark_size - 9.8) < 0.005);
    QCOMPARE(MarkAnchor(cells, 2, 1, 3, false), QPoint(15, 15));
    QCOMPARE(MarkAnchor(cells, 2, 2, 7, false), QPoint(33, 33));
    // Four marks sit at a quarter and three quarters of the cell: 12.25 and 36.75 lose their
    // fractions.
    QCOMPARE(MarkAnchor(cells, 4, 1, 1, false), QPoint(12, 12));
    QCOMPARE(MarkAnchor(cells, 4, 2, 2, false), QPoint(36, 12));
    QCOMPARE(MarkAnchor(cells, 4, 3, 3, false), QPoint(12, 36));
    QCOMPARE(MarkAnchor(cells, 4, 4, 4, false), QPoint(36, 36));

    // The last primary line 475 to 482, then the soft raised border to 492.
    Surface picPrint;
    Surface strip;
    MakeTextureStrip(strip);
    DrawPrintBoard(picPrint, strip, true);
    for (int x = 475; x <= 482; ++x) QCOMPARE(picPrint.Point(x, 250), Colors[5]);
    // A border drawn alone serves as the reference; its inner square is 493 - 2 x 10 = 473 pixels
    // wide.
    Surface border(493, 493);
    DrawBevel(border, 2, 10, 10, 473, 10, 473);
    for (int x : {0, 5, 9, 483, 488, 492}) QCOMPARE(picPrint.Point(x, 250), border.Point(x, 250));
    QCOMPARE(picPrint.Point(250, 2), border.Point(250, 2));
  }

  void theWindowDoesNotMatter() {
    const QImage wide = Printed();
    LayoutBoard(1200, 300, 0);
    // Read after the new layout, so the checks below show that printing leaves the window's own
    // measures as they were.
    const int width = CellWidth, height = CellHeight;
    const double digit = DigitFontSize, mark = MarkFontSize;
    QCOMPARE(Printed(), wide);
    QCOMPARE(CellWidth, width);
    QCOMPARE(CellHeight, height);
    QCOMPARE(DigitFontSize, digit);
    QCOMPARE(MarkFontSize, mark);
  }

  void cellsPrintPlain() {
    GivenCellTexture = 3;
    UnknownCellTexture = 7;
    // Set before the reference image is taken, so that only the marks added below could make a
    // difference.
    Cells3DSelected = -1;
    const QImage plain = Printed();
    // The flags are added with OR to keep the digits; along this diagonal they fall on givens and
    // on candidate cells in turn.
    Grid[2][2] |= CellSelected;
    Grid[3][3] |= CellAlert;
    Grid[4][4] |= CellHighlightA;
    Grid[5][5] |= CellHighlightB;
    Grid[6][6] |= 4 << CellColorShift;
    Grid[7][7] |= 10 << CellColorShift;
    Grid[1][1] |= CellSelected | CellAlert;  // a given
    FoundCol[0] = 2;  // a chain to show, and strong links
    FoundCol[1] = 4, FoundRow[1] = 1;
    FoundCol[2] = 6, FoundRow[2] = 1;
    StrongLinks = 2;
    QCOMPARE(Printed(), plain);
  }

  void backgroundsAndTextures() {
    Surface strip;
    MakeTextureStrip(strip);
    Surface picPrint;
    // Drawn without numbers, so no digit can cover the sampled points.
    DrawPrintBoard(picPrint, strip, false);
    const CellGeometry cells = CellsOfSize(PrintCellSide(), PrintCellSide());
    QCOMPARE(picPrint.Point(cells.Left(1) + 4, cells.Top(1) + 4), Colors[0]);  // given 5
    QCOMPARE(picPrint.Point(cells.Left(3) + 4, cells.Top(1) + 4), Colors[1]);  // a value
    // Texture numbers outside the strip lay none.
    const QImage untextured = Printed();
    GivenCellTexture = 13;
    UnknownCellTexture = -1;
    GridLineTexture = 99;
    QCOMPARE(Printed(), untextured);
    // A number inside the strip must change the image, or the equality above would prove nothing.
    // The other two textures stay out of range, so the givens alone cause the difference.
    GivenCellTexture = 5;
    QVERIFY(Printed() != untextured);
  }

  void everyDigitWhateverTheView() {
    PencilmarkLines = 0;
    const QImage all = Printed();
    ViewMask = Pow2[5];  // one digit isolated on the screen
    PencilmarkLines = -1;  // lines only on a view of every digit
    // Equality needs both halves: the other eight digits still print, and the lines stay away
    // because the view isolates one digit.
    QCOMPARE(Printed(), all);
    ViewMask = ViewAllDigits;
    QVERIFY(Printed() != all);  // now the lines show
  }

  void withoutNumbersOnlyTheBoard() {
    const QImage empty = Printed(false);
    QVERIFY(Printed(true) != empty);
    // Givens are spared because their background differs from that of the other cells, which would
    // change the image even without digits.
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r)
        if (!(Grid[c][r] & CellGiven)) Grid[c][r] = Candidates({c});
    QCOMPARE(Printed(false), empty);
  }

  // With one-pixel cells the bevels have almost no room; the drawing must still finish and give 9
  // + 600 = 609 pixels a side.
  void thickestLinesStillDraw() {
    ExtBorderThick = PrimGridThick = SecGridThick = 50;
    Grid3DPrim = Grid3DSec = -1;
    Cells3DGiven = Cells3DUnknown = -1;
    const QImage image = Printed();
    QCOMPARE(image.size(), QSize(609, 609));
  }
};

}  // namespace quill

QTEST_MAIN(quill::PrintRendererTest)
#include "print_renderer_test.moc"
