// The board painter: cell backgrounds and their priority, textures, bevels,
// alert rings, digits and pencil-marks, the paused board, the win animation,
// the long-search guard and the Configure dialog's follow-up.
#include "window/board_painter.h"

#include <QtTest>
#include <vector>

#include "board_fixture.h"
#include "platform/units.h"
#include "window/bevel.h"
#include "window/textures.h"

namespace quill {
namespace {

using namespace quill::testing;

// One channel is full and the other two are empty, so this colour lies 255 away from black in that
// channel. The digit tests rely on that gap when they count near pixels with tolerances of 90 and
// 200.
constexpr std::int32_t kRed = 0x0000FF;

// Records what the board asks of the Configure dialog.
class RecordingFollower : public BoardFollower {
 public:
  bool prints_current_game = false, maintains_aspect = false;
  // One list for both callbacks, so a test can check the order of the calls as well as their
  // number.
  std::vector<std::string> calls;
  bool PrintsCurrentGame() const override { return prints_current_game; }
  void picPrintPreview_Paint() override { calls.push_back("preview"); }
  bool MaintainsAspect() const override { return maintains_aspect; }
  void chkAspect_Click() override { calls.push_back("aspect"); }
};

// The surface the user sees. DrawBoard paints into build() and carries the result over to the
// view, so a test that reads from here covers both the painting and the transfer.
const Surface& Shown(Board& board) { return board.view().surface(); }

// A point inside a cell, clear of its bevel and of a centred digit.
std::int32_t Background(Board& board, int c, int r) { return Shown(board).Point(CellLeft(c) + 4, CellTop(r) + 4); }

}  // namespace

// The painter takes its input from globals such as Grid, Colors and the Cells3D flags. A test sets
// them, lets ApplyLayout fit the board, calls DrawBoard and then compares single pixels or counts
// pixels near a colour. Flags use -1 for on and 0 for off, and Grid is indexed by column first,
// then row.
class BoardPainterTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls a _data function before init() has run for its rows, so without this reset the
  // first tables could read the globals before they are filled.
  void initTestCase() { testing::ResetBoardState(); }  // the tables use Pow2
  // Runs before each data row too, not just before each test function, so a row may change the
  // globals freely without putting them back.
  void init() { testing::ResetBoardState(); }

  // With layout 0, two to four candidates are placed by rank, their order among the cell's
  // candidates, and from five on by the digit itself. With layout 1 the digit decides from two on.
  // Fractions of a pixel are dropped: the quarter points of 58 are 14.5 and 43.5, which become 14
  // and 43.
  void pencilmark_positions_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("digit");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<double>("size");
    // Cells 58 x 43; sizes from m = 43.
    const double digit = 43 / 1.5, pair = 43 / 3.0, quad = 43 / 4.0, mark = 43 / 5.0;
    QTest::newRow("single value centred") << 0 << 1 << 1 << 7 << QPoint(29, 21) << digit;
    QTest::newRow("pair, lower") << 0 << 2 << 1 << 2 << QPoint(18, 13) << pair;
    QTest::newRow("pair, higher") << 0 << 2 << 2 << 7 << QPoint(39, 29) << pair;
    QTest::newRow("three, first quarter") << 0 << 3 << 1 << 3 << QPoint(14, 10) << quad;
    QTest::newRow("three, second quarter") << 0 << 3 << 2 << 5 << QPoint(43, 10) << quad;
    QTest::newRow("three, third quarter") << 0 << 3 << 3 << 7 << QPoint(14, 32) << quad;
    QTest::newRow("four, first quarter") << 0 << 4 << 1 << 1 << QPoint(14, 10) << quad;
    QTest::newRow("four, fourth quarter") << 0 << 4 << 4 << 9 << QPoint(43, 32) << quad;
    QTest::newRow("five, digit 1") << 0 << 5 << 1 << 1 << QPoint(9, 7) << mark;
    QTest::newRow("nine, digit 5") << 0 << 9 << 5 << 5 << QPoint(29, 21) << mark;
    // Rank 6 but digit 9: the place is the ninth of a 3 x 3 lattice, at five sixths of each side,
    // so 58 * 5 / 6 = 48.3 gives 48 and 43 * 5 / 6 = 35.8 gives 35. Placing by rank would put it
    // at the right of the middle row.
    QTest::newRow("six, digit 9") << 0 << 6 << 6 << 9 << QPoint(48, 35) << mark;
    QTest::newRow("seven, digit 3") << 0 << 7 << 2 << 3 << QPoint(48, 7) << mark;
    QTest::newRow("eight, digit 7") << 0 << 8 << 6 << 7 << QPoint(9, 35) << mark;
    // Layout 1 also gives a pair the small size of the nine-place lattice, not the larger pair
    // size of layout 0. Only a single value keeps the centre and the full digit size.
    QTest::newRow("3 x 3, pair 1 top left") << 1 << 2 << 1 << 1 << QPoint(9, 7) << mark;
    QTest::newRow("3 x 3, pair 9 bottom right") << 1 << 2 << 2 << 9 << QPoint(48, 35) << mark;
    QTest::newRow("3 x 3, three, digit 2") << 1 << 3 << 1 << 2 << QPoint(29, 7) << mark;
    QTest::newRow("3 x 3, four, digit 6") << 1 << 4 << 4 << 6 << QPoint(48, 21) << mark;
    QTest::newRow("3 x 3, single still centred") << 1 << 1 << 1 << 4 << QPoint(29, 21) << digit;
  }
  void pencilmark_positions() {
    QFETCH(int, layout);
    QFETCH(int, count);
    QFETCH(int, rank);
    QFETCH(int, digit);
    QFETCH(QPoint, place);
    QFETCH(double, size);
    // PencilmarkPosition takes the layout from this global and not as an argument, so it must be
    // set before the call.
    PencilmarkLayout = layout;
    const PencilmarkPlace p = PencilmarkPosition(count, rank, digit);
    QCOMPARE(QPoint(p.x, p.y), place);
    QCOMPARE(p.font_size, size);
  }

  // Selection over highlights over colour index over given and unknown.
  void background_priority_data() {
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("expected");  // index into Colors, or 100 + a HighlightColors index
    const int given = CellGiven;
    // Moves a colour index into its field of the cell word, so that it can be combined with the
    // flag bits.
    auto color = [](int i) { return i << CellColorShift; };
    QTest::newRow("selected over all") << (CellSelected | CellHighlightA | CellHighlightB | color(3)) << 2;
    QTest::newRow("selected given") << (CellSelected | given) << 2;
    QTest::newRow("highlight A over B") << (CellHighlightA | CellHighlightB | color(3)) << 8;
    QTest::newRow("highlight B over colour") << (CellHighlightB | color(3)) << 9;
    // Indices 1 to 9 choose the user's HighlightColors entry of the same number, and a given cell
    // shows it too. Expected 101 therefore means HighlightColors[1].
    QTest::newRow("user colour 1") << (color(1) | given) << 101;
    QTest::newRow("user colour 9") << color(9) << 109;
    // Indices 10 and 11 do not lead to HighlightColors: they show the same entries, Colors[8] and
    // Colors[9], as the live highlight flags A and B.
    QTest::newRow("frozen highlight A") << color(10) << 8;
    QTest::newRow("frozen highlight B") << color(11) << 9;
    // An index above 11 counts as no colour at all, so the cell falls back to the given
    // background, or to the unknown one in the next row.
    QTest::newRow("damaged colour 12 is none") << (color(12) | given) << 0;
    QTest::newRow("damaged colour 15 is none") << color(15) << 1;
    QTest::newRow("given") << given << 0;
    QTest::newRow("unknown") << 0 << 1;
  }
  void background_priority() {
    QFETCH(int, word);
    QFETCH(int, expected);
    // The two palettes cannot be confused: here the first channel is at most 110, in
    // HighlightColors it is 250. Entry 10 is filled as well, so that taking index 10 from the
    // wrong palette would show Rgb(250, 200, 7) instead of Colors[8].
    for (int i = 0; i < 12; ++i) Colors[i] = Rgb(10 * i, 100 + i, 200 - i);
    for (int i = 1; i <= 10; ++i) HighlightColors[i] = Rgb(250, 20 * i, 7);
    Grid[4][6] = word;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    QCOMPARE(Background(board, 4, 6), expected >= 100 ? HighlightColors[expected - 100] : Colors[expected]);
  }

  // Raised bevels on given and unknown cells, sunken on selected ones, each by its flag.
  void bevels_data() {
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("given_flag");
    QTest::addColumn<int>("unknown_flag");
    QTest::addColumn<int>("selected_flag");
    QTest::addColumn<int>("left");  // the grey of the left ring, -1 for no bevel
    QTest::newRow("given, raised") << int(CellGiven) << -1 << 0 << 0 << Rgb(210, 210, 210);
    QTest::newRow("given, off") << int(CellGiven) << 0 << -1 << -1 << -1;
    QTest::newRow("unknown, raised") << 0 << 0 << -1 << 0 << Rgb(210, 210, 210);
    QTest::newRow("unknown, off") << 0 << -1 << 0 << -1 << -1;
    QTest::newRow("selected, sunken") << int(CellSelected) << 0 << 0 << -1 << Rgb(90, 90, 90);
    // Selection decides alone which flag counts: with the selected flag off there is no bevel,
    // although the given flag is on and the cell is given.
    QTest::newRow("selected given, off whatever given says")
        << int(CellSelected | CellGiven) << -1 << -1 << 0 << -1;
  }
  void bevels() {
    QFETCH(int, word);
    QFETCH(int, given_flag);
    QFETCH(int, unknown_flag);
    QFETCH(int, selected_flag);
    QFETCH(int, left);
    Cells3DGiven = given_flag;
    Cells3DUnknown = unknown_flag;
    Cells3DSelected = selected_flag;
    Grid[2][2] = word;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    // Half-way down the left edge, clear of the corners where the sides of the bevel meet.
    const int x = CellLeft(2), y = CellTop(2) + CellHeight / 2;
    const std::int32_t background = Background(board, 2, 2);
    // The bevel is two pixels wide, so columns 0 and 1 carry its grey and column 2 is plain
    // background again. Without a bevel all three must match the background.
    QCOMPARE(Shown(board).Point(x, y), left < 0 ? background : left);
    QCOMPARE(Shown(board).Point(x + 1, y), left < 0 ? background : left);  // two rings
    QCOMPARE(Shown(board).Point(x + 2, y), background);
  }

  void alert_ring_has_the_cells_proportions() {
    Cells3DUnknown = 0;
    Grid[3][3] = CellAlert;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    const Surface& s = Shown(board);
    // The centre of a 58 x 43 cell in whole pixels, with the halves dropped: 29 and 21.
    const int cx = CellLeft(3) + 29, cy = CellTop(3) + 21;
    // Semi-axes 28 across and about 20.8 down, drawn with a pen of 2.
    QVERIFY(CountNear(s, QRect(cx - 29, cy, 3, 1), Colors[10], 0) > 0);
    // Each window is three pixels wide across the line, which leaves room for rounding of the
    // ellipse. This one covers cx + 26 to cx + 28, where the right end of the 28-pixel semi-axis
    // falls.
    QVERIFY(CountNear(s, QRect(cx + 26, cy, 3, 1), Colors[10], 0) > 0);
    QVERIFY(CountNear(s, QRect(cx, cy - 22, 1, 3), Colors[10], 0) > 0);
    QVERIFY(CountNear(s, QRect(cx, cy + 19, 1, 3), Colors[10], 0) > 0);
    QCOMPARE(s.Point(cx, cy), Colors[1]);  // not filled
    // A circle of the smaller radius, 20.8, would pass about here. The ellipse is well outside at
    // this height, so the background has to show.
    QCOMPARE(s.Point(cx - 20, cy), Colors[1]);
    // The ring needs a pen of 2. The width has to be back at 1 afterwards, or later lines on the
    // same surface would come out too thick.
    QCOMPARE(board.build().PenWidth(), 1);
  }

  // Digits in their places: ink of the number colour round each expected point.
  void digits_and_marks_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("word");
    QTest::addColumn<QList<QPoint>>("inked");  // from the cell's corner
    QTest::addColumn<QList<QPoint>>("clear");
    QTest::newRow("given digit") << 0 << 0x3FE << int(CellGiven | Pow2[6]) << QList<QPoint>{{29, 21}}
                                 << QList<QPoint>{{9, 7}};
    QTest::newRow("given hidden by the view") << 0 << int(Pow2[5]) << int(CellGiven | Pow2[6])
                                              << QList<QPoint>{} << QList<QPoint>{{29, 21}};
    QTest::newRow("given without a candidate") << 0 << 0x3FE << int(CellGiven) << QList<QPoint>{}
                                               << QList<QPoint>{{29, 21}};
    QTest::newRow("value") << 0 << 0x3FE << int(Pow2[8]) << QList<QPoint>{{29, 21}} << QList<QPoint>{};
    QTest::newRow("pair") << 0 << 0x3FE << Candidates({2, 7}) << QList<QPoint>{{18, 13}, {39, 29}}
                          << QList<QPoint>{{39, 13}, {18, 29}};
    QTest::newRow("three in quarters") << 0 << 0x3FE << Candidates({3, 5, 7})
                                       << QList<QPoint>{{14, 10}, {43, 10}, {14, 32}}
                                       << QList<QPoint>{{43, 32}};
    // Rank and count come from the cell's whole candidate set, before the view filters it. 5 is
    // second of three, so it stays in the second quarter at (43, 10) although 3 and 7 are hidden,
    // and it is not centred as a single value.
    QTest::newRow("only 5 shown keeps its rank") << 0 << int(Pow2[5]) << Candidates({3, 5, 7})
                                                 << QList<QPoint>{{43, 10}}
                                                 << QList<QPoint>{{14, 10}, {14, 32}};
    QTest::newRow("five by digit") << 0 << 0x3FE << Candidates({1, 2, 5, 6, 9})
                                   << QList<QPoint>{{9, 7}, {29, 7}, {29, 21}, {48, 21}, {48, 35}}
                                   << QList<QPoint>{{9, 21}, {9, 35}};
    QTest::newRow("3 x 3 pair") << 1 << 0x3FE << Candidates({1, 9}) << QList<QPoint>{{9, 7}, {48, 35}}
                                << QList<QPoint>{{18, 13}, {39, 29}, {29, 21}};
    QTest::newRow("3 x 3 single centred") << 1 << 0x3FE << Candidates({4}) << QList<QPoint>{{29, 21}}
                                          << QList<QPoint>{{9, 21}};
    QTest::newRow("no candidates") << 0 << 0x3FE << 0 << QList<QPoint>{} << QList<QPoint>{{29, 21}};
  }
  void digits_and_marks() {
    QFETCH(int, layout);
    QFETCH(int, view);
    QFETCH(int, word);
    QFETCH(QList<QPoint>, inked);
    QFETCH(QList<QPoint>, clear);
    PencilmarkLayout = layout;
    ViewMask = view;
    // Bevels off and both backgrounds black leave the digits as the only bright pixels in the
    // cell. Both digit colours get the same red, so given digits and the others can be checked
    // alike.
    Cells3DGiven = Cells3DUnknown = 0;
    Colors[0] = Colors[1] = 0x000000;
    Colors[3] = Colors[4] = kRed;
    Grid[5][4] = word;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    const Surface& s = Shown(board);
    // Three pixels near full red are enough, because smoothed edges of a small digit blend towards
    // the background and do not reach the pure colour.
    for (const QPoint& p : inked)
      QVERIFY2(CountNear(s, Around(CellLeft(5) + p.x(), CellTop(4) + p.y(), 3), kRed, 90) >= 3,
               qPrintable(QString("no ink at %1,%2").arg(p.x()).arg(p.y())));
    // The tolerance is wider here, which makes the check stricter: even a faint edge pixel counts
    // as ink. The black background is 255 away and still does not count.
    for (const QPoint& p : clear)
      QVERIFY2(CountNear(s, Around(CellLeft(5) + p.x(), CellTop(4) + p.y(), 3), kRed, 200) == 0,
               qPrintable(QString("ink at %1,%2").arg(p.x()).arg(p.y())));
  }

  // Lines between candidates, relative to the cell's corner: (from, to) pairs.
  void candidate_lines_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("word");
    QTest::addColumn<QList<QPoint>>("on_lines");
    // The diagonal rises from the bottom left to the top right and so runs between the two digits,
    // which sit at the upper left and lower right. It starts at y = 43, one row below the cell's
    // last row, 42.
    QTest::newRow("pair: the rising diagonal") << 0x3FE << Candidates({2, 7})
                                               << QList<QPoint>{{0, 43}, {1, 42}, {57, 0}};
    // Three candidates already get the cross for four quarters, with its lines at x = 29 and y =
    // 21. The points lie 3 pixels from the edge, away from the digits.
    QTest::newRow("quad: the cross") << 0x3FE << Candidates({1, 2, 3}) << QList<QPoint>{{3, 21}, {29, 3}};
    // From five candidates on, the lines divide the cell into thirds: 58 / 3 and 2 * 58 / 3 give x
    // = 19 and 38, 43 / 3 and 2 * 43 / 3 give y = 14 and 28.
    QTest::newRow("lattice") << 0x3FE << Candidates({1, 2, 3, 4, 5})
                             << QList<QPoint>{{3, 14}, {3, 28}, {19, 3}, {38, 3}};
    QTest::newRow("none in an isolated view") << int(Pow2[5]) << Candidates({1, 2, 3}) << QList<QPoint>{};
  }
  void candidate_lines() {
    QFETCH(int, view);
    QFETCH(int, word);
    QFETCH(QList<QPoint>, on_lines);
    ViewMask = view;
    PencilmarkLayout = 0;
    PencilmarkLines = -1;
    // The diagonal's sample points lie in the outer two pixels of the cell, which a bevel would
    // also use.
    Cells3DUnknown = 0;
    Colors[7] = Rgb(0, 255, 0);
    Grid[5][5] = word;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    const Surface& s = Shown(board);
    for (const QPoint& p : on_lines) QCOMPARE(s.Point(CellLeft(5) + p.x(), CellTop(5) + p.y()), Colors[7]);
    // With an empty list the loop above checks nothing, so the whole cell is searched for the line
    // colour instead.
    if (on_lines.isEmpty()) QCOMPARE(CountNear(s, CellRect(5, 5), Colors[7], 0), 0);
  }

  void paused_board_shows_everything_but_digits() {
    Colors[3] = Colors[4] = kRed;
    Colors[10] = Rgb(0, 255, 0);
    Grid[1][1] = CellGiven | Pow2[3];
    Grid[2][1] = Pow2[5] | CellAlert;
    Grid[3][1] = Candidates({1, 2, 3, 4, 5, 6});
    Board board;
    board.ApplyLayout();
    // Set only on the host; the grid keeps its contents, so it is the painter that has to leave
    // out the digits.
    board.host.clock_paused = true;
    board.DrawBoard();
    const Surface& s = Shown(board);
    // The three cells take the painter's three ways to write digits: a given, a single value and
    // six pencil-marks.
    for (int c = 1; c <= 3; ++c) QCOMPARE(CountNear(s, CellRect(c, 1), kRed, 90), 0);
    QVERIFY(CountNear(s, CellRect(2, 1), Colors[10], 0) > 20);  // the alert ring
    QCOMPARE(Background(board, 1, 1), Colors[0]);
  }

  // Cell backgrounds by phase while the win animation runs.
  void win_animation_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<QList<int>>("cells");  // column, row, WinAnim index
    // The index is 5 minus the larger of the column and row distances from the centre cell. Cell
    // (9, 3) is 4 columns and 2 rows away, so it takes 5 - 4 = 1; cell (6, 4) takes 5 - 1 = 4.
    QTest::newRow("1: rings, centre in 5") << 1 << QList<int>{5, 5, 5, 1, 1, 1, 9, 3, 1, 3, 5, 3, 6, 4, 4};
    QTest::newRow("3: rings as 1") << 3 << QList<int>{5, 5, 5, 4, 6, 4, 2, 8, 2};
    QTest::newRow("2: by column") << 2 << QList<int>{1, 9, 1, 4, 2, 4, 9, 5, 9};
    QTest::newRow("4: by row") << 4 << QList<int>{1, 9, 9, 4, 2, 2, 9, 5, 5};
    // An even sum of column and row takes colour 1, an odd one colour 2: 1 + 1 = 2 gives 1, 9 + 8
    // = 17 gives 2.
    QTest::newRow("5: checkerboard") << 5 << QList<int>{1, 1, 1, 2, 1, 2, 9, 8, 2, 8, 8, 1};
    // Bands and stacks count from 1 to 3. Cell (4, 7) lies in stack 2 and band 3, so it takes
    // colour 2 * 3 = 6.
    QTest::newRow("6: box band times stack") << 6 << QList<int>{1, 1, 1, 4, 1, 2, 7, 3, 3, 4, 7, 6, 9, 9, 9};
  }
  void win_animation() {
    QFETCH(int, phase);
    QFETCH(QList<int>, cells);
    // Element 0 holds the phase and not a colour; the colours are in elements 1 to 9.
    WinAnim[0] = phase;
    for (int i = 1; i <= 9; ++i) WinAnim[i] = PaletteColor(i + 3);
    Board board;
    board.ApplyLayout();
    board.host.win_animation_running = true;
    board.DrawBoard();
    for (int i = 0; i < cells.size(); i += 3)
      QCOMPARE(Background(board, cells[i], cells[i + 1]), WinAnim[cells[i + 2]]);
  }

  void win_animation_phase_0_draws_a_new_colour_per_cell() {
    WinAnim[0] = 0;
    Board board;
    board.ApplyLayout();
    board.host.win_animation_running = true;
    board.DrawBoard();
    // The check replays the random colours instead of storing them. Painter and test must
    // therefore draw exactly one colour per cell in the same order, column by column and downwards
    // in each; one draw more or less would shift all the cells after it.
    SetWinAnimationStartValues();  // the same sequence again, in the painter's cell order
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        const std::int32_t expected = RandomPaletteColor();
        QVERIFY(expected != 0);
        QCOMPARE(Background(board, c, r), expected);
      }
  }

  // Phase 7 (a win just recorded): cells keep their look; digits turn black; no overlays.
  void first_paint_after_a_win() {
    Colors[3] = kRed;
    Colors[10] = Rgb(0, 255, 0);
    Grid[1][1] = CellGiven | Pow2[3];
    Grid[5][5] = Pow2[4];
    Grid[9][5] = Pow2[4];
    // A strong link between (5, 5) and (9, 5), which an overlay would show as a line through the
    // cells between them. Element 0 of FoundCol holds the number of cells found, 2, and the cells
    // follow from element 1.
    StrongLinks = 2;
    FoundCol[0] = 2;
    FoundRow[0] = 0;
    FoundCol[1] = 5, FoundRow[1] = 5;
    FoundCol[2] = 9, FoundRow[2] = 5;
    Board board;
    board.ApplyLayout();
    // Marks the build surface with a colour the palette does not use here. A cell that still shows
    // it afterwards was not given a new background.
    board.build().FillBox(0, 0, BoardWidth - 1, BoardHeight - 1, Rgb(1, 2, 3));
    WinAnim[0] = 7;
    board.host.win_animation_running = true;
    board.DrawBoard();
    const Surface& s = Shown(board);
    QCOMPARE(Background(board, 4, 4), Rgb(1, 2, 3));
    QVERIFY(CountNear(s, CellRect(1, 1), 0x000000, 30) > 10);
    QCOMPARE(CountNear(s, CellRect(1, 1), kRed, 90), 0);
    // Cell (6, 5) is empty and lies on the way between the linked cells, so a drawn link would
    // have to leave its colour here.
    QCOMPARE(CountNear(s, QRect(CellLeft(6), CellTop(5), CellWidth, CellHeight), Colors[10], 0), 0);
  }

  void nothing_is_drawn_while_searching() {
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    // copy() takes the pixels themselves, so later painting on the surfaces cannot change what the
    // test compares with. Both surfaces are kept, because the guard must stop the building of the
    // picture and not just its display.
    const QImage before_build = board.build().Image().copy(), before_shown = Shown(board).Image().copy();
    // A selected cell would change the picture, so unchanged images mean that the draw was left
    // out and not merely that it repeated itself.
    Grid[1][1] = CellSelected;
    const std::int32_t searching = -1;
    // The host holds a pointer to the flag, not its value, so the painter reads the current state
    // at each draw. The variable has to outlive the DrawBoard call.
    board.host.searching = &searching;
    RecordingFollower follower;
    // Both answers are yes and the dialog is open, so a normal draw would make both calls. The
    // empty list shows that the search guard also comes before the dialog's follow-up.
    follower.prints_current_game = follower.maintains_aspect = true;
    board.host.configure = &follower;
    ConfigureOpen = -1;
    board.DrawBoard();
    QCOMPARE(board.build().Image(), before_build);
    QCOMPARE(Shown(board).Image(), before_shown);
    QVERIFY(follower.calls.empty());
  }

  void configure_dialog_follows_data() {
    QTest::addColumn<int>("open");
    QTest::addColumn<bool>("current_game");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("closed") << 0 << true << true << QStringList{};
    // The preview has to come before the aspect click, since the lists are compared in order. Each
    // of the two depends on its own question to the dialog.
    QTest::newRow("current game and aspect") << -1 << true << true << QStringList{"preview", "aspect"};
    QTest::newRow("new games with aspect") << -1 << false << true << QStringList{"aspect"};
    QTest::newRow("current game only") << -1 << true << false << QStringList{"preview"};
  }
  void configure_dialog_follows() {
    QFETCH(int, open);
    QFETCH(bool, current_game);
    QFETCH(bool, aspect);
    QFETCH(QStringList, calls);
    ConfigureOpen = open;
    RecordingFollower follower;
    follower.prints_current_game = current_game;
    follower.maintains_aspect = aspect;
    Board board;
    // Connected before ApplyLayout, so a call made by the layout would be recorded too and make
    // the list too long. The follow-up belongs to DrawBoard alone.
    board.host.configure = &follower;
    board.ApplyLayout();
    board.DrawBoard();
    QStringList made;
    for (const auto& c : follower.calls) made << QString::fromStdString(c);
    QCOMPARE(made, calls);
  }

  void cell_textures_start_at_each_cells_corner() {
    GivenCellTexture = 6;
    // The samples include the cell's corner pixel, which a bevel would cover.
    Cells3DGiven = 0;
    // Two cells at different places on the board must show the same pattern, which fails if the
    // texture is aligned to the board instead of to each cell.
    Grid[1][1] = Grid[2][3] = CellGiven;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    const Surface& tex = board.texture();
    // Rows 0 and 42 and columns 0 and 57 are the edges of the cell. Tile n starts at row n *
    // TextureTile of the strip, and the texture is combined with the colour by a bitwise AND.
    // Column 57 shows tile column 57 % 56 = 1.
    for (int dy : {0, 3, 8, 42})
      for (int dx : {0, 5, 8, 57}) {
        // A cell wider than a tile starts the tile again at the cell's corner + 56.
        const std::int32_t expected = Colors[0] & tex.Point(dx % TextureTile, TextureTile * 6 + dy);
        QCOMPARE(Shown(board).Point(CellLeft(1) + dx, CellTop(1) + dy), expected);
        QCOMPARE(Shown(board).Point(CellLeft(2) + dx, CellTop(3) + dy), expected);
      }
  }

  void texture_numbers_outside_the_strip_draw_none_data() {
    QTest::addColumn<int>("texture");
    QTest::newRow("13") << 13;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
  }
  void texture_numbers_outside_the_strip_draw_none() {
    QFETCH(int, texture);
    GivenCellTexture = UnknownCellTexture = GridLineTexture = texture;
    // White keeps every bit under an AND, so any texture in the lines would show as a darker
    // pixel.
    Colors[5] = 0xFFFFFF;
    Cells3DGiven = Cells3DUnknown = 0;
    Grid[1][1] = CellGiven;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    // Every pixel counts: 58 * 43 = 2494 must have the exact background colour, so no part of a
    // texture can slip through.
    QCOMPARE(CountNear(Shown(board), CellRect(1, 1), Colors[0], 0), CellWidth * CellHeight);
    QCOMPARE(CountNear(Shown(board), CellRect(2, 1), Colors[1], 0), CellWidth * CellHeight);
    QCOMPARE(Shown(board).Point(ExtBorderThick + 3, ExtBorderThick + 3), 0xFFFFFF);
  }

  // The grid-line texture darkens the lines; cells and border are painted over it.
  void grid_line_texture_shows_in_the_lines() {
    GridLineTexture = 2;  // a darker row every fourth row
    Colors[5] = 0xFFFFFF;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    const Surface& s = Shown(board);
    // The texture starts at the inner edge of the border. Row b + 56 is therefore row 0 of the
    // second repeat and dark, and b + 57 is row 1 and stays white.
    const int b = ExtBorderThick, x = CellLeft(4) - 3;  // inside the primary line left of column 4
    QCOMPARE(s.Point(x, b + 56), board.texture().Point(0, 2 * TextureTile));
    QVERIFY(s.Point(x, b + 56) != 0xFFFFFF);
    QCOMPARE(s.Point(x, b + 57), 0xFFFFFF);
    QCOMPARE(Background(board, 1, 1), Colors[1]);
  }

  void border_is_a_raised_bevel() {
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    const Surface& s = Shown(board);
    // The middle of each side is clear of the corners, where two greys meet. Left and top are
    // light, right and bottom dark, which makes the border look raised.
    const int mid = BoardHeight / 2;
    QCOMPARE(s.Point(0, mid), Rgb(210, 210, 210));
    QCOMPARE(s.Point(ExtBorderThick - 1, mid), Rgb(210, 210, 210));
    QCOMPARE(s.Point(BoardWidth - 1, mid), Rgb(90, 90, 90));
    QCOMPARE(s.Point(BoardWidth / 2, 0), Rgb(235, 235, 235));
    QCOMPARE(s.Point(BoardWidth / 2, BoardHeight - 1), Rgb(64, 64, 64));
    // The border ends exactly at ExtBorderThick; this pixel already belongs to the grid.
    QCOMPARE(s.Point(ExtBorderThick, mid), Colors[5]);  // the first primary line
  }

  // Plain secondary lines cross inside a box; the 3-D ones are per cell side.
  void secondary_and_primary_lines_data() {
    QTest::addColumn<bool>("three_d");
    QTest::newRow("plain") << false;
    QTest::newRow("3-D") << true;
  }
  void secondary_and_primary_lines() {
    QFETCH(bool, three_d);
    // The reset comes first, as it would undo the thicknesses set below. LayoutBoard comes after
    // them, because the cell positions depend on the line widths.
    testing::ResetBoardState(640 + 12, 506 + 12);
    SecGridThick = 2;
    PrimGridThick = 8;
    LayoutBoard(652, 518, 0);
    Colors[5] = Rgb(200, 100, 100);
    Colors[6] = Rgb(100, 200, 100);
    Grid3DPrim = Grid3DSec = three_d ? -1 : 0;
    Board board;
    board.ApplyLayout();
    board.DrawBoard();
    const Surface& s = Shown(board);
    // Half-way down row 2 no horizontal line crosses, so only the vertical lines are measured.
    const int mid_y = CellTop(2) + CellHeight / 2;
    // The secondary line left of column 2, both pixel columns.
    const std::int32_t left = three_d ? Colors[6] : Colors[6], right = three_d ? GridLineShade(Colors[6]) : Colors[6];
    QCOMPARE(s.Point(CellLeft(2) - 2, mid_y), left);
    // In 3-D the two columns belong to different cells: the first is the right side of column 1
    // and keeps the plain colour, the second is the left side of column 2 and is shaded.
    QCOMPARE(s.Point(CellLeft(2) - 1, mid_y), right);
    // The primary line left of column 4: plain, or light outside the box frame's rings.
    if (three_d) {
      QCOMPARE(s.Point(CellLeft(4) - 1, mid_y), GridLineShade(Colors[5]));  // sunken frame's left
      QCOMPARE(s.Point(CellLeft(4) - 8, mid_y), Colors[5]);              // previous box's right
    } else {
      // A plain primary line is one colour over its whole width, so all 8 pixel columns are
      // checked and not just the outer ones.
      for (int x = CellLeft(4) - 8; x < CellLeft(4); ++x) QCOMPARE(s.Point(x, mid_y), Colors[5]);
    }
  }
};

}  // namespace quill

// Provides main() and runs the slots in the order of their declaration. The moc include has to
// follow the class, because a class with Q_OBJECT defined in a .cpp file gets its meta-object code
// from there.
QTEST_MAIN(quill::BoardPainterTest)
#include "board_painter_test.moc"
