// The overlays of the board: strong links, the explained chain, and the two
// banners drawn on the visible board.
#include <QtTest>

#include "board_fixture.h"
#include "engine/technique.h"
#include "engine/ui.h"
#include "window/board_painter.h"

namespace quill {
namespace {

using namespace quill::testing;

// Green is the middle byte, so the value reads the same whichever of red and blue comes first. The
// tests look for exactly this colour, with tolerance 0.
constexpr std::int32_t kLink = 0x00FF00;

// A board with plain black cells and no bevels, so the links' colour stands out.
void PlainCells() {
  // Call it after ResetBoardState, which puts the settings back to their start values.
  Colors[0] = Colors[1] = 0x000000;
  Colors[10] = kLink;
  Cells3DGiven = Cells3DUnknown = Cells3DSelected = 0;
  PencilmarkLayout = 0;
}

// The point of a cell plus an offset, in the board picture.
QPoint At(int c, int r, int dx, int dy) { return QPoint(CellLeft(c) + dx, CellTop(r) + dy); }
// Dividing a QPoint rounds each coordinate to the nearest integer, so the result can lie half a
// pixel off the line; LinkNear's square makes up for that.
QPoint Middle(QPoint a, QPoint b) { return (a + b) / 2; }

// One pixel of the exact link colour is enough. The default looks at 3 x 3 pixels; a `half` of 0
// tests the point alone, and larger values make a check for absence stricter.
bool LinkNear(const Surface& s, QPoint p, int half = 1) {
  return CountNear(s, Around(p.x(), p.y(), half), kLink, 0) > 0;
}

// Paints the board with the clock paused, so no digit hides the overlays.
struct PausedBoard {
  Board board;
  // The board is drawn in the constructor, so a test must set the grid, the chain and the settings
  // before it creates a PausedBoard. The clock has to be paused before DrawBoard, not after.
  PausedBoard() {
    board.ApplyLayout();
    board.host.clock_paused = true;
    board.DrawBoard();
  }
  const Surface& shown() { return board.view().surface(); }
};

// Slot 0 takes the count and the kind, and the cells follow from slot 1 in chain order. In these
// tests kind 0 is a remote pair, a positive kind is the digit the chain runs on, and a negative
// kind is an XY-chain with that digit at its two ends.
void SetChain(int kind, std::initializer_list<QPoint> cells) {
  FoundCol[0] = static_cast<int>(cells.size());
  FoundRow[0] = kind;
  int k = 1;
  for (const QPoint& c : cells) {
    FoundCol[k] = c.x();
    FoundRow[k] = c.y();
    ++k;
  }
}

// Horizontal and vertical reach of a dot from its centre.
QPoint Reach(const Surface& s, QPoint centre) {
  // Steps right and down until the next pixel has another colour; the centre itself is not
  // counted. A link leaving the dot straight right or down would be counted too, so the tests that
  // measure dots chain cell (1, 1) to (2, 2), and the link leaves between the two directions.
  int across = 0, down = 0;
  while (s.Point(centre.x() + across + 1, centre.y()) == kLink) ++across;
  while (s.Point(centre.x(), centre.y() + down + 1) == kLink) ++down;
  return {across, down};
}

}  // namespace

class BoardOverlaysTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs a _data function before init(), so without this first reset the rows would be
  // built before the tables are ready.
  void initTestCase() { testing::ResetBoardState(); }  // the tables use Pow2
  void init() {
    // The order matters: the reset would undo the colours and flat cells of PlainCells.
    testing::ResetBoardState();
    PlainCells();
  }

  // Row links of digits 1, 2, 3 and 5 (rows 2, 4, 6, 8; columns 1 and 5).
  void strong_links_by_setting_and_view_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("view");
    // The digits among 1, 2, 3 and 5 whose link must be visible; for the others the same spot must
    // be clear.
    QTest::addColumn<QList<int>>("linked");
    QTest::newRow("never") << 0 << 0x3FE << QList<int>{};
    QTest::newRow("isolated views only, all shown") << 1 << 0x3FE << QList<int>{};
    QTest::newRow("isolated views only, 5 shown") << 1 << int(Pow2[5]) << QList<int>{5};
    QTest::newRow("always, 1 and 2 shown") << 2 << int(Pow2[1] | Pow2[2]) << QList<int>{1, 2};
    QTest::newRow("always, all shown") << 2 << 0x3FE << QList<int>{1, 2, 3, 5};
  }
  void strong_links_by_setting_and_view() {
    QFETCH(int, setting);
    QFETCH(int, view);
    QFETCH(QList<int>, linked);
    StrongLinks = setting;
    ViewMask = view;
    // Digit 4 has no row here; its 0 only keeps the index equal to the digit.
    const int rows[] = {0, 2, 4, 6, 0, 8};  // by digit
    for (int d : {1, 2, 3, 5}) Grid[1][rows[d]] = Grid[5][rows[d]] = Pow2[d];
    PausedBoard b;
    for (int d : {1, 2, 3, 5}) {
      // (29, 21) is the centre of a 58 x 43 cell, where the link of a lone value starts in the
      // variable layout.
      const QPoint mid = Middle(At(1, rows[d], 29, 21), At(5, rows[d], 29, 21));
      QVERIFY2(LinkNear(b.shown(), mid) == linked.contains(d), qPrintable(QString("digit %1").arg(d)));
    }
    // Drawing the links must leave the pen of the built board at width 1.
    QCOMPARE(b.board.build().PenWidth(), 1);
  }

  void three_holders_in_a_column_link_only_in_the_box() {
    StrongLinks = 2;
    // Column 9 has three places for 7, so it gives no link. The box of rows 4 to 6 has just two of
    // them, and those are joined.
    Grid[9][1] = Grid[9][4] = Grid[9][5] = Pow2[7];
    PausedBoard b;
    QVERIFY(!LinkNear(b.shown(), Middle(At(9, 1, 29, 21), At(9, 4, 29, 21)), 3));
    QVERIFY(LinkNear(b.shown(), Middle(At(9, 4, 29, 21), At(9, 5, 29, 21))));
  }

  void a_value_links_to_a_pencil_mark() {
    StrongLinks = 2;
    Grid[2][9] = Pow2[4];
    // 4 is the lower of the pair, so its mark lies at 5/16 of the cell: 5 * 58 / 16 = 18 across
    // and 5 * 43 / 16 = 13 down. The higher one lies at 11/16, which is (39, 29).
    Grid[8][9] = Candidates({4, 6});
    PausedBoard b;
    // From the centre of the value to the 5/16 point of the lower candidate.
    QVERIFY(LinkNear(b.shown(), Middle(At(2, 9, 29, 21), At(8, 9, 18, 13))));
    QVERIFY(LinkNear(b.shown(), At(8, 9, 18, 13), 2));
  }

  void fixed_layout_anchors_a_value_at_its_digits_place() {
    StrongLinks = 2;
    PencilmarkLayout = 1;
    Grid[1][1] = Grid[5][1] = Pow2[1];
    PausedBoard b;
    // In the 3 x 3 layout digit 1 has the upper left ninth, with its centre at a sixth of the
    // cell: 58 / 6 = 9 and 43 / 6 = 7. A link through the cell centres would run at height 21,
    // which the second check rules out.
    const QPoint mid = Middle(At(1, 1, 9, 7), At(5, 1, 9, 7));
    QVERIFY(LinkNear(b.shown(), mid));
    QVERIFY(!LinkNear(b.shown(), QPoint(mid.x(), CellTop(1) + 21), 3));
  }

  void remote_pair_runs_through_the_centres() {
    testing::ResetBoardState(472, 472);  // cells 40 square, border 10, primary lines 8
    PlainCells();
    QCOMPARE(CellWidth, 40);
    for (auto [c, r] : {std::pair{1, 1}, {2, 1}, {2, 2}, {1, 2}}) Grid[c][r] = Candidates({3, 8});
    // The cells form a square with centres at 38 and 78. Three links are expected: right, down and
    // back left.
    SetChain(0, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    PausedBoard b;
    const Surface& s = b.shown();
    QCOMPARE(s.Point(38, 38), kLink);  // centre of (1, 1)
    QCOMPARE(s.Point(58, 38), kLink);
    QVERIFY(LinkNear(s, QPoint(78, 58)));   // down through (2, 2)
    QVERIFY(LinkNear(s, QPoint(58, CellTop(2) + 20)));  // back to (1, 2)
    // Six pixels above and below the first centre a dot would show. The lower point also lies on
    // the way from (1, 2) to (1, 1), so the chain is not closed into a ring.
    QVERIFY(s.Point(38, 44) != kLink);  // no dots
    QVERIFY(s.Point(38, 32) != kLink);
  }

  void remote_pair_centres_round_half_to_even() {
    testing::ResetBoardState(481, 472);  // cells 41 wide: centres 38.5 and 79.5
    PlainCells();
    QCOMPARE(CellWidth, 41);
    Grid[1][1] = Grid[2][1] = Candidates({3, 8});
    SetChain(0, {{1, 1}, {2, 1}});
    PausedBoard b;
    const Surface& s = b.shown();
    // 38.5 goes to 38, and the pen of 2 covers 37 and 38. Rounding halves up would start the line
    // at 39 and leave 37 clear. At the other end 79.5 goes to 80 either way.
    QCOMPARE(s.Point(37, 38), kLink);  // the pen of 2 at the centre 38
    QVERIFY(s.Point(36, 38) != kLink);
    QCOMPARE(s.Point(79, 38), kLink);  // the line ends at 80, its last point left out
    QVERIFY(s.Point(80, 38) != kLink);
  }

  void xy_chain_marks_the_linking_digits() {
    Grid[1][1] = Candidates({3, 5});
    Grid[2][1] = Candidates({5, 8});
    Grid[3][1] = Candidates({3, 8});
    // The cells {3, 5}, {5, 8} and {3, 8} are linked by 5 and then by 8. Kind -3 names the digit
    // left over at both ends.
    SetChain(-3, {{1, 1}, {2, 1}, {3, 1}});
    PausedBoard b;
    const Surface& s = b.shown();
    // 5 is the higher digit in the first cell and the lower one in the second, so the first link
    // runs from (39, 29) to (18, 13). 8 is the higher digit in both of its cells.
    QCOMPARE(s.Point(At(1, 1, 39, 29).x(), At(1, 1, 39, 29).y()), kLink);  // exit on 5
    QCOMPARE(s.Point(At(2, 1, 18, 13).x(), At(2, 1, 18, 13).y()), kLink);  // entry on 5
    QCOMPARE(s.Point(At(2, 1, 39, 29).x(), At(2, 1, 39, 29).y()), kLink);  // exit on 8
    QCOMPARE(s.Point(At(3, 1, 39, 29).x(), At(3, 1, 39, 29).y()), kLink);  // entry on 8
    QVERIFY(LinkNear(s, Middle(At(1, 1, 39, 29), At(2, 1, 18, 13))));
    QVERIFY(!LinkNear(s, At(1, 1, 18, 13), 2));  // the end digit 3 is never marked
    QVERIFY(!LinkNear(s, At(3, 1, 18, 13), 2));
    // A cell's two marks are not joined: the gap between their dots stays clear.
    QVERIFY(!LinkNear(s, At(2, 1, 28, 21), 0));
    // The marks at (18, 13) and (39, 29) have their midpoint at about (28.5, 21), so the pixels on
    // both sides of it are tested.
    QVERIFY(!LinkNear(s, At(2, 1, 29, 21), 0));
  }

  void singles_chain_runs_on_its_digit() {
    Grid[1][1] = Candidates({4, 6});
    Grid[4][1] = Candidates({4, 7});
    Grid[4][4] = Candidates({2, 4});
    SetChain(4, {{1, 1}, {4, 1}, {4, 4}});
    PausedBoard b;
    const Surface& s = b.shown();
    // 4 is the lower digit of {4, 6} and {4, 7} but the higher one of {2, 4}, so the last mark
    // moves to the lower right.
    for (QPoint p : {At(1, 1, 18, 13), At(4, 1, 18, 13), At(4, 4, 39, 29)}) QCOMPARE(s.Point(p.x(), p.y()), kLink);
    QVERIFY(LinkNear(s, Middle(At(1, 1, 18, 13), At(4, 1, 18, 13))));
    QVERIFY(LinkNear(s, Middle(At(4, 1, 18, 13), At(4, 4, 39, 29))));
  }

  void singles_chain_skips_a_cell_showing_a_value() {
    Grid[1][1] = Candidates({4, 6});
    // A lone candidate is shown as a value and has no pencil-mark to anchor the chain, so the
    // chain passes this cell by.
    Grid[5][5] = Pow2[4];
    Grid[9][1] = Candidates({4, 6});
    SetChain(4, {{1, 1}, {5, 5}, {9, 1}});
    PausedBoard b;
    QVERIFY(LinkNear(b.shown(), At(5, 1, 29, 13)));  // straight from (1, 1) to (9, 1)
    QCOMPARE(CountNear(b.shown(), CellRect(5, 5), kLink, 0), 0);
  }

  // A chain whose first cell has no mark starts at its first mark, not from
  // wherever the drawing before it left the current point.
  void chain_without_a_first_mark_starts_at_its_next_mark() {
    Grid[1][1] = Pow2[4];
    Grid[5][5] = Candidates({4, 6});
    Grid[5][9] = Candidates({4, 6});
    SetChain(4, {{1, 1}, {5, 5}, {5, 9}});
    PausedBoard b;
    // A line coming to (5, 5) from the lower right of the board would cross this block. A line
    // from the first cell would show in cell (1, 1), which is checked next.
    for (int c = 6; c <= 9; ++c)
      for (int r = 6; r <= 9; ++r) QCOMPARE(CountNear(b.shown(), CellRect(c, r), kLink, 0), 0);
    QCOMPARE(CountNear(b.shown(), CellRect(1, 1), kLink, 0), 0);
    QVERIFY(LinkNear(b.shown(), Middle(At(5, 5, 18, 13), At(5, 9, 18, 13))));
  }

  void chain_dot_sizes_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("radius");
    // Cells 45 square: r = 22.
    QTest::newRow("two candidates") << 0 << Candidates({4, 6}) << 10;
    QTest::newRow("three candidates") << 0 << Candidates({4, 6, 7}) << 8;
    QTest::newRow("five candidates") << 0 << Candidates({1, 2, 4, 6, 7}) << 6;
    // The dot follows the layout and not the count alone: two candidates in the 3 x 3 layout get
    // the radius of five in the variable one, which also uses the nine places.
    QTest::newRow("3 x 3, two candidates") << 1 << Candidates({4, 6}) << 6;
  }
  void chain_dot_sizes() {
    QFETCH(int, layout);
    QFETCH(int, word);
    QFETCH(int, radius);
    // (517 - 60 - 52) / 9 = 45, so the cells are square and one radius serves both directions.
    testing::ResetBoardState(517, 517);
    PlainCells();
    QCOMPARE(CellWidth, 45);
    PencilmarkLayout = layout;
    Grid[1][1] = Grid[2][2] = word;
    SetChain(4, {{1, 1}, {2, 2}});
    PausedBoard b;
    // Taking the centre from PencilmarkPosition lets each row of the table use its own
    // arrangement, and leaves only the size to be tested.
    const PencilmarkPlace p = PencilmarkPosition(CandidateCount(word), 1, 4);
    const QPoint reach = Reach(b.shown(), At(1, 1, p.x, p.y));
    // The outline's pen of 2 reaches at most one pixel past the radius.
    QVERIFY2(reach.x() >= radius - 1 && reach.x() <= radius + 1, qPrintable(QString::number(reach.x())));
    QVERIFY2(reach.y() >= radius - 1 && reach.y() <= radius + 1, qPrintable(QString::number(reach.y())));
  }

  void chain_dots_keep_the_cells_proportions() {
    // Cells 58 x 43: r = 29, a pair's R = nearest(14.5) = 14, radius 13 across, about 9.6 down.
    Grid[1][1] = Grid[2][2] = Candidates({4, 6});
    SetChain(4, {{1, 1}, {2, 2}});
    PausedBoard b;
    // The dot is an ellipse: 13 * 43 / 58 is about 9.6, so it reaches less far down than across.
    const QPoint reach = Reach(b.shown(), At(1, 1, 18, 13));
    QVERIFY2(reach.x() >= 12 && reach.x() <= 14, qPrintable(QString::number(reach.x())));
    QVERIFY2(reach.y() >= 9 && reach.y() <= 11, qPrintable(QString::number(reach.y())));
    // The pen and the fill used for the dots must not carry over into later drawing.
    QCOMPARE(b.board.build().PenWidth(), 1);
    QCOMPARE(b.board.build().FillStyle(), FillStyle::Transparent);
  }

  void chain_dot_radius_rounds_half_to_even() {
    testing::ResetBoardState(499, 472);  // cells 43 x 40: r = 21, R = nearest(10.5) = 10
    PlainCells();
    QCOMPARE(CellWidth, 43);
    QCOMPARE(CellHeight, 40);
    Grid[1][1] = Grid[2][2] = Candidates({4, 6});
    SetChain(4, {{1, 1}, {2, 2}});
    PausedBoard b;
    // The lower mark of the pair is at 5/16 of each side, here (13, 12). R = 10 gives a radius of
    // 9, with one pixel allowed either way.
    const QPoint reach = Reach(b.shown(), At(1, 1, 5 * 43 / 16, 5 * 40 / 16));
    QVERIFY2(reach.x() >= 8 && reach.x() <= 10, qPrintable(QString::number(reach.x())));
  }

  void no_chain_without_a_count() {
    Grid[1][1] = Grid[2][1] = Candidates({3, 8});
    SetChain(0, {{1, 1}, {2, 1}});
    // Only the count is cleared; the cells stay in slots 1 and 2. Entries left by an earlier chain
    // must not be drawn.
    FoundCol[0] = 0;
    PausedBoard b;
    QCOMPARE(CountNear(b.shown(), QRect(0, 0, BoardWidth, BoardHeight), kLink, 0), 0);
  }

  void board_banner_is_boxed_in_the_middle_and_goes_with_the_next_drawing() {
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    // The copy has its own pixels, so it can show afterwards that the banner went onto the view
    // and not onto the built board.
    const QImage built = board.build().Image().copy();
    board.ShowBoardBanner(" Standby ");
    const Surface& s = board.view().surface();
    QCOMPARE(s.FontSize(), 1.1 * DigitFontSize);
    // The banner leaves its font set on the view, so measuring now gives the size of the text as
    // drawn.
    const int tw = qRound(s.TextWidth(" Standby ")), th = qRound(s.TextHeight(" Standby "));
    const int x = (BoardWidth - tw) / 2, y = (BoardHeight - th) / 2;
    // The frame stands 10 pixels outside the text on each side, so these are its upper left and
    // lower right corners.
    QCOMPARE(s.Point(x - 10, y - 10), 0x000000);
    QCOMPARE(s.Point(x + tw + 10, y + th + 10), 0x000000);
    QCOMPARE(s.Point(x - 5, y + th), 0x000000);
    QCOMPARE(s.Point(x + tw, y + th), 0xFFFFFF);
    // Beyond the frame the board shows as built.
    QCOMPARE(s.Point(x + tw + 11, y + th + 11), board.build().Point(x + tw + 11, y + th + 11));
    QCOMPARE(s.Point(x - 11, y), board.build().Point(x - 11, y));
    const QRect box(x, y, tw, th);
    QVERIFY(CountNear(s, box, 0x000000, 30) > 30);  // the text
    QVERIFY(CountNear(s, box, 0xC0C0C0, 12) > 10);  // its shadow
    QCOMPARE(s.ForeColor(), 0x000000);
    QCOMPARE(board.build().Image(), built);  // the built board is untouched
    // The next drawing brings the built picture back to the view, which is what removes the
    // banner.
    board.DrawBoard();
    QCOMPARE(board.view().surface().Image(), board.build().Image());
  }

  void search_banner_shows_the_games_screened() {
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    Surface& s = board.view().surface();
    // The first line has to be measured with its own font beforehand, because the banner ends with
    // the smaller font of the second line.
    s.SetFontSize(DigitFontSize * 1.1);
    const double h = s.TextHeight(" Searching ");
    const int tw = qRound(s.TextWidth(" Searching ")), th = qRound(h);
    const int x = (BoardWidth - tw) / 2, y = (BoardHeight - th) / 2;
    board.ShowSearchBanner(12);
    QCOMPARE(QString::fromStdString(Msg), QString(" # of games screened: 12 "));
    QCOMPARE(s.FontSize(), MarkFontSize);
    QCOMPARE(s.Point(x - 10, y - 10), 0x000000);
    QVERIFY(CountNear(s, QRect(x, y, tw, th), 0xC0C0C0, 12) > 10);
    // Msg still holds the second line and the view still has its font, so both can be measured
    // here.
    const QString second = QString::fromStdString(Msg);
    const int tw2 = qRound(s.TextWidth(second)), th2 = qRound(s.TextHeight(second));
    // The second text starts 11 pixels below the height of the first, from -3 + 14. The unrounded
    // h is used and only the sum is rounded.
    const int x2 = (BoardWidth - tw2) / 2, y2 = qRound(y - 3 + h + 14);
    QCOMPARE(s.Point(x2 - 10, y2 + th2 + 10), 0x000000);
    QCOMPARE(s.Point(x2 + tw2, y2 + th2), 0xFFFFFF);
    QVERIFY(CountNear(s, QRect(x2, y2, tw2, th2), 0x000000, 30) > 20);
  }

  // The generator reaches the banner through the engine's interface to the windows.
  void search_banner_through_the_engine_interface() {
    struct BoardUi : EngineUi {
      Board* board = nullptr;
      void ShowSearchBanner(std::int32_t games_screened) override { board->ShowSearchBanner(games_screened); }
    } ui;
    Board board;
    ui.board = &board;
    board.ApplyLayout();
    board.DrawBoard();
    const QImage before = board.view().surface().Image().copy();
    // ui lives only in this test, so nullptr must replace it before the function ends. The checks
    // come after that, since a failing QVERIFY or QCOMPARE returns at once.
    InstallEngineUi(&ui);
    Ui().ShowSearchBanner(3);
    InstallEngineUi(nullptr);
    QCOMPARE(QString::fromStdString(Msg), QString(" # of games screened: 3 "));
    QVERIFY(board.view().surface().Image() != before);
  }

  void search_banner_stays_while_the_search_runs() {
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    board.ShowSearchBanner(1);
    const QImage banner = board.view().surface().Image().copy();
    const std::int32_t searching = -1;
    // The board reads the search state through this pointer. While the value is not 0, DrawBoard
    // must leave the view alone, or a redraw during the search would wipe the banner.
    board.host.searching = &searching;
    board.DrawBoard();
    QCOMPARE(board.view().surface().Image(), banner);
  }
};

}  // namespace quill

QTEST_MAIN(quill::BoardOverlaysTest)
#include "board_overlays_test.moc"
