// The Configure dialog's layout: fits the container and the tab strip to the
// window, the page shown to the container, places that page's controls and
// gives it a scroll bar when the container is too low for it.
#include <algorithm>
#include <cstdint>

#include "config/configure.h"
#include "engine/util.h"
#include "game/settings.h"
#include "platform/units.h"

namespace quill {
namespace {

// a div n: a rounded to a whole number (halves to even), then divided, truncating.
int Div(double a, int n) { return RoundToInt(a) / n; }

// One past the last pixel, unlike QRect::right() and bottom(), which are one less. A neighbour
// placed at this value plus a gap is therefore exactly that gap away.
int Right(const QWidget& w) { return w.x() + w.width(); }
int Bottom(const QWidget& w) { return w.y() + w.height(); }

// Changes one dimension and keeps the other; both are held to at least 1, so a very small
// container never asks for an empty surface.
void SetPageWidth(SurfaceWidget& page, int width) {
  page.SetSurfaceSize(std::max(width, 1), std::max(page.height(), 1));
}
void SetPageHeight(SurfaceWidget& page, int height) {
  page.SetSurfaceSize(std::max(page.width(), 1), std::max(height, 1));
}
void SetPageTop(SurfaceWidget& page, int top) { page.move(page.x(), top); }
void SetPageLeft(SurfaceWidget& page, int left) { page.move(left, page.y()); }

}  // namespace

// Lays out the whole dialog for its present size. It also serves as a plain "lay out again":
// cmdCoordFirst_Click calls it after swapping the order, with the size unchanged.
void frmConfigure::Form_Resize() {
  if (!picTabContainer) return;
  // While Updating is set, vsbTabContainer_Change ignores the bar, which the layout moves itself.
  // The old value is put back at the end, so a caller that had already set it keeps it.
  const std::int32_t was_updating = Updating;
  Updating = -1;
  const QSize client = size();
  // A client height of 300 leaves 214 for the container. The floor of 140 plus the 86 taken off
  // here makes 226, the minimum height set in Form_Load.
  int h = RoundToInt(client.height() - 61.0 - 25.0);
  if (h < 140) h = 140;
  const QRect outer = frameGeometry();
  // A client width of 640 in the wide case gives 610 / 4 = 152 per tab and a container of 4 * 152
  // - 21 = 587. The fixed 105 gives 399.
  TabWidth = PixelsToTwips(outer.width()) > 6870 ? Div(client.width() - 30, 4) : 105;
  const int cw = 4 * TabWidth - 21;
  picTabContainer->resize(cw, h);
  // The bar lies inside the container, over its rightmost 17 pixels, so pages that scroll have to
  // leave that strip free.
  vsbTabContainer->setGeometry(cw - 17, 0, 17, h);
  if (ConfigTab >= 0 && ConfigTab <= 7) LayoutPage(ConfigTab, cw, h);
  // The size is kept as the places of every window are: the inside, which
  // comes back the same whatever frame the window manager gives.
  if (!isMinimized()) {
    ConfigureHeight = PixelsToTwips(client.height());
    ConfigureWidth = PixelsToTwips(client.width());
  }
  Updating = was_updating;
  RedrawTabStrip();
  update();
}

// Sets the bar for a page that is |maximum| pixels higher than the container and keeps the page's
// scroll position where it can. With a maximum of 141, a page at -160 is pulled back to -141,
// while one at -100 stays and the bar shows 100.
void frmConfigure::ShowScrollRange(SurfaceWidget& page, int maximum) {
  // The bar is disabled while its range changes, so the value it clamps to
  // moves no page of its own.
  vsbTabContainer->setEnabled(false);
  vsbTabContainer->SetRange(0, std::clamp(maximum, 0, 32767));
  vsbTabContainer->setEnabled(true);
  const int scrolled = -page.y();
  if (scrolled > vsbTabContainer->maximum()) {
    vsbTabContainer->SetValue(vsbTabContainer->maximum());
    SetPageTop(page, -vsbTabContainer->maximum());
  } else {
    vsbTabContainer->SetValue(std::max(scrolled, 0));
  }
  vsbTabContainer->show();
  // Page and bar overlap in the container, so the bar has to lie on top.
  vsbTabContainer->raise();
}

// Fits a page that grows with the container. Above |threshold| it takes the full height and needs
// no bar; otherwise it gets |scroll_height| and a bar. The Print page at h = 300 becomes 325 high
// with a range of 0 to 25. Callers read the page's size only after this call, as the width may
// have been reduced.
void frmConfigure::FitStretchedPage(SurfaceWidget& page, int cw, int h, int threshold, int scroll_height,
                                    int reduction) {
  SetPageWidth(page, cw);
  if (h > threshold) {
    SetPageHeight(page, h);
    SetPageTop(page, 0);
    vsbTabContainer->hide();
    return;
  }
  SetPageHeight(page, scroll_height);
  ShowScrollRange(page, scroll_height - h);
  SetPageWidth(page, cw - reduction);
}

// In most cases the page's size is settled first, then the space its controls leave is divided
// into equal gaps: two frames side by side make three gaps, hence the division by 3.
void frmConfigure::LayoutPage(int p, int cw, int h) {
  SurfaceWidget& page = *pages[p];
  switch (p) {
    case kPageNewGames: {
      const bool wide = cw > 450;
      const int t = wide ? 315 : 475;
      FitStretchedPage(page, cw, h, t, t, 21);
      const int pw = page.width(), ph = page.height();
      // A reference, not a copy of the position: d.x() and d.y() give the new place once the frame
      // has moved, so frameDifficulty must move before whatever is placed from it.
      const QWidget& d = *frameDifficulty;
      if (wide) {
        const int gx = Div(pw - frameExposures->width() - frameDifficulty->width(), 3);
        const int gy = Div(ph - 315, 2);
        frameDifficulty->move(gx, gy);
        frameExposures->move(Right(d) + gx, d.y());
        txtMinNumGivens->move(d.x() + 10, d.y() + 170);
        txtMaxNumGivens->move(d.x() + 10, d.y() + 202);
        lblMinNumGivens->move(d.x() + 42, d.y() + 173);
        lblMaxNumGivens->move(d.x() + 42, d.y() + 205);
      } else {
        const int gy = Div(ph - 475, 3), x = Div(pw - frameExposures->width(), 2);
        frameDifficulty->move(x, gy);
        frameExposures->move(x, d.y() + gy + 160);
        txtMinNumGivens->move(d.x() + 148, d.y() + 53);
        txtMaxNumGivens->move(d.x() + 148, d.y() + 85);
        lblMinNumGivens->move(d.x() + 180, d.y() + 56);
        lblMaxNumGivens->move(d.x() + 180, d.y() + 88);
      }
      const QWidget& e = *frameExposures;
      chkFillPMs->move(e.x() + 16, Bottom(e) + 8);
      chkApplySolveLogic->move(e.x() + 16, Bottom(e) + 32);
      break;
    }
    case kPageSound:
      page.move(Div(cw - page.width(), 2), Div(h - page.height(), 2));
      vsbTabContainer->hide();
      break;
    case kPagePrint: {
      FitStretchedPage(page, cw, h, 325, 325, 17);
      const int gx = Div(page.width() - picPrintPreview->width() - Frame2->width(), 3);
      const int gy = Div(page.height() - 325, 2);
      picPrintPreview->move(gx, gy);
      const QWidget& pv = *picPrintPreview;
      lblPrintableArea->move(pv.x(), pv.y() + 304);
      Frame2->move(Right(pv) + gx, gy - 8);
      const QWidget& f = *Frame2;
      Frame1->move(f.x(), f.y() + 72);
      Frame3->move(f.x(), f.y() + 72);
      cmdPrint->move(f.x() + 24, f.y() + 304);
      break;
    }
    case kPageLogic:
      // This page keeps the size BuildLogicPage gave it, 465 high, and is only centred or
      // scrolled. At h = 400 the range is 466 - 400 = 66.
      if (h > 465) {
        page.move(cw / 2 - page.width() / 2, h / 2 - page.height() / 2);
        vsbTabContainer->hide();
      } else {
        SetPageLeft(page, cw / 2 - page.width() / 2 - 17);
        // A page centred earlier can have a positive top, which ShowScrollRange would leave as it
        // is, so it is brought to 0 first.
        if (page.y() > 0) SetPageTop(page, 0);
        ShowScrollRange(page, 466 - h);
      }
      break;
    case kPagePresetGrids: {
      SetPageWidth(page, cw);
      page.surface().Clear();
      page.Refresh();
      int gx, gy;
      // The eight previews are spaced as 130-pixel squares. Here they fill two columns row by row:
      // number 5 lands in column 1, row 2.
      if (cw < 580) {
        FitStretchedPage(page, cw, h, 565, 566, 17);
        gx = std::max(10, Div(page.width() - 260, 3));
        gy = std::max(10, Div(page.height() - 520, 5));
        for (int n = 0; n < 8; ++n)
          picPresetGrid[n]->move(gx + (gx + 130) * (n % 2), gy + (gy + 130) * (n / 2));
      } else if (cw > 1130 && h < 290) {
        // One row of eight, for a container too low for two rows. Eight previews and nine gaps of
        // 10 need 1040 + 90 = 1130, the width tested above.
        SetPageHeight(page, h);
        SetPageTop(page, 0);
        vsbTabContainer->hide();
        gx = std::max(10, Div(page.width() - 1040, 9));
        gy = Div(page.height() - 130, 2);
        for (int n = 0; n < 8; ++n) picPresetGrid[n]->move(gx + (gx + 130) * n, gy);
      } else {
        // Four columns of two, filled column by column: number 5 lands in column 2, row 1.
        FitStretchedPage(page, cw, h, 290, 290, 17);
        gx = std::max(10, Div(page.width() - 520, 5));
        gy = std::max(10, Div(page.height() - 260, 3));
        for (int n = 0; n < 8; ++n)
          picPresetGrid[n]->move(gx + (gx + 130) * (n / 2), gy + (gy + 130) * (n % 2));
      }
      break;
    }
    case kPageGrid: {
      // Three frames of 153, each with 10 to spare, need 489, so three columns start at a
      // container width of 490.
      const bool wide = (frame1G->width() + 10) * 3 < cw;
      if (wide) {
        FitStretchedPage(page, cw, h, 230, 230, 17);
        const int gx = Div(page.width() - frame1G->width() - frame2G->width() - framePG->width(), 4);
        const int gy = Div(page.height() - 2 * frame1G->height(), 3);
        frame1G->move(gx, gy);
        frame2G->move(Right(*frame1G) + gx, gy);
        framePG->move(Right(*frame2G) + gx, gy);
        // frameEM sets the height of the second row, so it moves before the two frames that read
        // its y.
        frameEM->move(gx, Bottom(*frame1G) + gy);
        frame3D->move(framePG->x(), frameEM->y());
        frameEB->move(frame2G->x(), frameEM->y());
      } else {
        FitStretchedPage(page, cw, h, 340, 341, 17);
        const int gx = Div(page.width() - frame1G->width() - frame2G->width(), 3);
        const int gy = Div(page.height() - 339, 4);
        frame1G->move(gx, gy);
        frame2G->move(Right(*frame1G) + gx, gy);
        framePG->move(gx, Bottom(*frame1G) + gy);
        frameEM->move(gx, Bottom(*framePG) + gy);
        frame3D->move(frame2G->x(), framePG->y());
        frameEB->move(frame2G->x(), frameEM->y());
      }
      break;
    }
    case kPageColors: {
      FitStretchedPage(page, cw, h, 335, 356, 17);
      // The 336 is the twelve colour options at 28 pixels each. On a scrolling page of 356 this
      // leaves 10 above them.
      const int gx = Div(page.width() - 362, 3), gy = Div(page.height() - 336, 2);
      for (int i = 0; i < 12; ++i) optTableColors[i]->move(gx, gy + 28 * i + 2);
      picColorpal->move(optTableColors[0]->x() + 207 + gx, gy);
      for (int i = 0; i < 3; ++i) hsbColor[i]->move(picColorpal->x(), picColorpal->y() + 202 + 9 * i);
      picTabTableColors_Paint();
      break;
    }
    case kPageCoordinates: {
      SetPageWidth(page, cw);
      // The page stays 536 high, as built; at h = 600 its top is 300 - 268 = 32.
      if (h > 535) {
        SetPageTop(page, h / 2 - page.height() / 2);
        vsbTabContainer->hide();
      } else {
        SetPageWidth(page, cw - 24);
        if (page.y() > 0) SetPageTop(page, 0);
        ShowScrollRange(page, 536 - h);
      }
      // Four frames of 81 and five gaps: a width of 399 gives gaps of 75 / 5 = 15 and frames at
      // 15, 111, 207 and 303.
      const int gx = Div(page.width() - 4 * frameCol->width(), 5);
      // The order only decides which of the two frames stands left; separator and brackets keep
      // the third and fourth places.
      Frame* first = CoordRowFirst != 0 ? frameRow : frameCol;
      Frame* second = CoordRowFirst != 0 ? frameCol : frameRow;
      first->move(gx, first->y());
      second->move(Right(*first) + gx, second->y());
      // Centres the button on the gap between the two frames it swaps, so |second| must already be
      // in place.
      cmdCoordFirst->move(second->x() - gx / 2 - cmdCoordFirst->width() / 2, cmdCoordFirst->y());
      frameSeparator->move(gx + 2 * (frameCol->width() + gx), frameSeparator->y());
      frameBrackets->move(Right(*frameSeparator) + gx, frameBrackets->y());
      // The example grid is centred by the surface's width, so it is drawn again now that the
      // width is final.
      picTabCoordinates_Paint();
      break;
    }
    default:
      break;
  }
}

// Scrolling moves the whole page up by the bar's value. Changes made under Updating are skipped,
// because the layout then places the page itself.
void frmConfigure::vsbTabContainer_Change() {
  if (Updating != 0) return;
  if (ConfigTab < 0 || ConfigTab > 7) return;
  SetPageTop(*pages[ConfigTab], -vsbTabContainer->value());
}

}  // namespace quill
