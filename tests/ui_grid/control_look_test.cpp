// The grid's control look and progress appearance: their defaults, which writes repaint the grid, the
// fixed-cell gradient setters and the grid's working copy, and Assign.
#include "ui/grid/settings/control_look.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>

#include "framework/classes/component.h"
#include "tests/ui_grid/settings_test_support.h"
#include "ui/grid/settings/bands.h"
#include "ui/grid/settings/progress_appearance.h"

namespace ui::testing {
namespace {

// A marker unlike the colours the cases write or expect. A working-copy field that still holds it
// after a call was not written by that call, which a zero or clNone could not show, since clNone
// is itself a value some setters write.
constexpr fw::TColor kUntouched = 0x010203;

// Marks the gradient and border fields one by one, since the test compares them by name later. A
// colour added to TFixedCellColors has to join this list too, or it starts at the struct's own
// initial value and a skipped write can no longer be told from a real one.
TFixedCellColors AllUntouched() {
  TFixedCellColors c;
  // The pointers lead into the local struct and are used only inside this loop. The struct itself
  // is returned by value, so none of them outlives it.
  for (fw::TColor* p :
       {&c.From, &c.To, &c.MirrorFrom, &c.MirrorTo, &c.HoverFrom, &c.HoverTo, &c.HoverMirrorFrom, &c.HoverMirrorTo,
        &c.HoverBorder, &c.DownFrom, &c.DownTo, &c.DownMirrorFrom, &c.DownMirrorTo, &c.DownBorder})
    *p = kUntouched;
  return c;
}

// The low byte of a system colour constant is the index GetSysColor takes, so the mask drops the
// bits that mark it as a system colour. The result is read from the running system, so the
// expected value follows the machine's colour scheme instead of a fixed number.
fw::TColor SysRgb(fw::TColor system) { return static_cast<fw::TColor>(GetSysColor(system & 0xFF)); }

// A grid component that owns the drop-down bars and a recording owner whose working copy starts as
// kUntouched everywhere, so that whatever the look writes into it shows.
class ControlLookTest : public ::testing::Test {
 protected:
  // The marking is done before any look exists. The look's constructor writes to the working copy
  // as well, and marking later would wipe out what the first test checks.
  ControlLookTest() : grid_(new fw::TComponent(nullptr)) { owner_.colors = AllUntouched(); }
  // The look is given plain pointers to the component and the owner. Each test keeps its look in a
  // local, which is destroyed before the fixture's members, so both pointers stay valid for the
  // look's whole life.
  std::unique_ptr<TControlLook> MakeLook() { return std::make_unique<TControlLook>(grid_.get(), &owner_); }

  // Owner of the header and footer bars that a look creates; the first test checks this through
  // GetOwner.
  std::unique_ptr<fw::TComponent> grid_;
  // Stands in for the grid: it holds the working copy of the fixed-cell colours and counts the
  // repaints asked for. The count is a running total, so tests set it to zero just before the
  // calls they measure.
  RecordingOwner owner_;
};

// Only the constructor runs here, with no setter called by the test, so whatever has changed in
// the owner came from construction.
TEST_F(ControlLookTest, StartsWithItsDefaultsAndClearsOnlyTheHoverAndPressedMirrorsOfTheWorkingCopy) {
  auto look = MakeLook();
  EXPECT_EQ(look->CheckSize(), 15);
  EXPECT_EQ(look->RadioSize(), 10);
  EXPECT_EQ(look->ControlStyle(), TControlStyle::csTheme);
  EXPECT_EQ(look->Color(), fw::clBlack);
  EXPECT_FALSE(look->FlatButton());
  EXPECT_EQ(look->ProgressMarginX(), 2);
  EXPECT_EQ(look->ProgressMarginY(), 2);
  EXPECT_FALSE(look->ProgressXP() || look->DropDownAlwaysVisible() || look->SpinButtonsAlwaysVisible() ||
               look->NoDisabledCheckRadioLook() || look->NoDisabledButtonLook() || look->FixedDropDownButton() ||
               look->CheckAlwaysActive() || look->RadioAlwaysActive());
  // Red sits in the low byte of a colour, so 255 is pure red, the same value the SetDefaults test
  // expects as clRed.
  EXPECT_EQ(look->CommentColor(), 255);
  EXPECT_EQ(look->ProgressBorderColor(), 0x808080);
  EXPECT_EQ(look->DropDownCount(), 8);
  // The glyph getters are dereferenced without a null check: an unset glyph is an existing, empty
  // bitmap, not a null pointer.
  for (fw::TBitmap* glyph : {look->CheckedGlyph(), look->UnCheckedGlyph(), look->RadioOnGlyph(), look->RadioOffGlyph()})
    EXPECT_TRUE(glyph->Empty());

  struct Case {
    const char* name;
    // Plain copies, taken when the table below is built: what the look reports, what the owner's
    // working copy holds, and the value the look should report. The working copy is compared with
    // the marker instead of with the expected value.
    fw::TColor look, working, expected;
  };
  const Case gradients[] = {
      {"From", look->FixedGradientFrom(), owner_.colors.From, fw::clNone},
      {"To", look->FixedGradientTo(), owner_.colors.To, fw::clNone},
      {"MirrorFrom", look->FixedGradientMirrorFrom(), owner_.colors.MirrorFrom, fw::clNone},
      {"MirrorTo", look->FixedGradientMirrorTo(), owner_.colors.MirrorTo, fw::clNone},
      {"HoverFrom", look->FixedGradientHoverFrom(), owner_.colors.HoverFrom, 0x808080},
      {"HoverTo", look->FixedGradientHoverTo(), owner_.colors.HoverTo, 0xFFFFFF},
      {"HoverBorder", look->FixedGradientHoverBorder(), owner_.colors.HoverBorder, 0xC0C0C0},
      {"DownFrom", look->FixedGradientDownFrom(), owner_.colors.DownFrom, 0x808080},
      {"DownTo", look->FixedGradientDownTo(), owner_.colors.DownTo, 0xC0C0C0},
      {"DownBorder", look->FixedGradientDownBorder(), owner_.colors.DownBorder, 0x808080},
  };
  for (const Case& c : gradients) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.look, c.expected);
    // The two sides differ right after construction. HoverFrom, for example, is 0x808080 in the
    // look while the working copy still holds 0x010203, so code that reads the working copy does
    // not see these defaults until a setter passes a colour on.
    EXPECT_EQ(c.working, kUntouched);  // stored plainly
  }
  // The four hover and pressed mirrors are checked on both sides, as these are the fields the
  // constructor does write to the owner. The normal mirrors, MirrorFrom and MirrorTo, are in the
  // table above because their working values stay marked.
  for (fw::TColor mirror :
       {look->FixedGradientHoverMirrorFrom(), look->FixedGradientHoverMirrorTo(), look->FixedGradientDownMirrorFrom(),
        look->FixedGradientDownMirrorTo(), owner_.colors.HoverMirrorFrom, owner_.colors.HoverMirrorTo,
        owner_.colors.DownMirrorFrom, owner_.colors.DownMirrorTo})
    EXPECT_EQ(mirror, fw::clNone);
  // Counted from the fixture's start, so it covers the constructor: its writes to the four mirrors
  // ask for no repaint.
  EXPECT_EQ(owner_.repaints, 0);

  // The drop-down bars belong to the grid.
  EXPECT_EQ(look->DropDownHeader()->GetOwner(), grid_.get());
  EXPECT_EQ(look->DropDownFooter()->GetOwner(), grid_.get());
  EXPECT_EQ(look->DropDownHeader()->Height(), 22);
  EXPECT_TRUE(look->DropDownFooter()->SizeGrip());
}

// Each row pairs a write with a check that the value arrived and the number of repaints that one
// write must cause. The rows share one look, and a value written by one row stays in place for the
// following ones.
TEST_F(ControlLookTest, DrawingSettingsRepaintOnEveryWriteAndPlainFieldsDoNot) {
  auto look = MakeLook();
  fw::TBitmap glyph;
  // Width and height differ, so a row that checks 13 for the width or 11 for the height cannot
  // pass with the two swapped.
  glyph.SetSize(13, 11);
  // The header and footer have no owner and live on the stack. The look copies their contents into
  // its own bars, so it keeps no hold on them after the test.
  THeaderAppearance header(nullptr);
  header.SetCaption("Pick one");
  TFooterAppearance footer(nullptr);
  footer.SetSizeGrip(false);
  struct Case {
    const char* what;
    // The closures capture the look, the glyph and the two bars by reference, so these must be
    // declared before the table and outlive the loop that runs it.
    std::function<void()> write;
    std::function<bool()> stored;
    int repaints;
  };
  // The first row writes 15, which CheckSize already holds, and still expects one repaint: the
  // setter does not skip equal values. The last seven rows, from ProgressBorderColor on, expect
  // none. The CheckedGlyph and DropDownHeader rows also compare addresses, to show that the look
  // copied the contents and did not take over the caller's object.
  const Case cases[] = {
      {"CheckSize", [&] { look->SetCheckSize(15); }, [&] { return look->CheckSize() == 15; }, 1},  // no comparison
      {"RadioSize", [&] { look->SetRadioSize(12); }, [&] { return look->RadioSize() == 12; }, 1},
      {"Color", [&] { look->SetColor(fw::clRed); }, [&] { return look->Color() == fw::clRed; }, 1},
      {"ControlStyle", [&] { look->SetControlStyle(TControlStyle::csGlyph); },
       [&] { return look->ControlStyle() == TControlStyle::csGlyph; }, 1},
      {"CommentColor", [&] { look->SetCommentColor(fw::clBlue); }, [&] { return look->CommentColor() == fw::clBlue; },
       1},
      {"FlatButton", [&] { look->SetFlatButton(true); }, [&] { return look->FlatButton(); }, 1},
      {"NoDisabledCheckRadioLook", [&] { look->SetNoDisabledCheckRadioLook(true); },
       [&] { return look->NoDisabledCheckRadioLook(); }, 1},
      {"NoDisabledButtonLook", [&] { look->SetNoDisabledButtonLook(true); },
       [&] { return look->NoDisabledButtonLook(); }, 1},
      {"ProgressMarginX", [&] { look->SetProgressMarginX(4); }, [&] { return look->ProgressMarginX() == 4; }, 1},
      {"ProgressMarginY", [&] { look->SetProgressMarginY(5); }, [&] { return look->ProgressMarginY() == 5; }, 1},
      {"ProgressXP", [&] { look->SetProgressXP(true); }, [&] { return look->ProgressXP(); }, 1},
      {"DropDownAlwaysVisible", [&] { look->SetDropDownAlwaysVisible(true); },
       [&] { return look->DropDownAlwaysVisible(); }, 1},
      {"SpinButtonsAlwaysVisible", [&] { look->SetSpinButtonsAlwaysVisible(true); },
       [&] { return look->SpinButtonsAlwaysVisible(); }, 1},
      {"CheckedGlyph", [&] { look->SetCheckedGlyph(&glyph); },
       [&] { return look->CheckedGlyph() != &glyph && look->CheckedGlyph()->Width() == 13; }, 1},
      {"UnCheckedGlyph", [&] { look->SetUnCheckedGlyph(&glyph); },
       [&] { return look->UnCheckedGlyph()->Height() == 11; }, 1},
      {"RadioOnGlyph", [&] { look->SetRadioOnGlyph(&glyph); }, [&] { return !look->RadioOnGlyph()->Empty(); }, 1},
      {"RadioOffGlyph", [&] { look->SetRadioOffGlyph(&glyph); }, [&] { return !look->RadioOffGlyph()->Empty(); }, 1},
      {"ProgressBorderColor", [&] { look->SetProgressBorderColor(fw::clGreen); },
       [&] { return look->ProgressBorderColor() == fw::clGreen; }, 0},
      {"FixedDropDownButton", [&] { look->SetFixedDropDownButton(true); }, [&] { return look->FixedDropDownButton(); },
       0},
      {"CheckAlwaysActive", [&] { look->SetCheckAlwaysActive(true); }, [&] { return look->CheckAlwaysActive(); }, 0},
      {"RadioAlwaysActive", [&] { look->SetRadioAlwaysActive(true); }, [&] { return look->RadioAlwaysActive(); }, 0},
      {"DropDownCount", [&] { look->SetDropDownCount(12); }, [&] { return look->DropDownCount() == 12; }, 0},
      {"DropDownHeader", [&] { look->SetDropDownHeader(&header); },
       [&] { return look->DropDownHeader() != &header && look->DropDownHeader()->Caption() == "Pick one"; }, 0},
      {"DropDownFooter", [&] { look->SetDropDownFooter(&footer); }, [&] { return !look->DropDownFooter()->SizeGrip(); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each row, so the count compared below belongs to this write alone and not to the
    // rows before it.
    owner_.repaints = 0;
    c.write();
    EXPECT_TRUE(c.stored());
    EXPECT_EQ(owner_.repaints, c.repaints);
  }
}

// A row names a setter, its getter and the working-copy field they belong to through member
// pointers, so one loop can run setters that follow different rules.
TEST_F(ControlLookTest, EachKindOfGradientSetterWritesTheWorkingCopyByItsOwnRule) {
  auto look = MakeLook();
  using Setter = void (TControlLook::*)(fw::TColor);
  using Getter = fw::TColor (TControlLook::*)() const;
  struct Case {
    const char* name;
    Setter set;
    Getter get;
    fw::TColor TFixedCellColors::*working;
    // The value passed to the setter, and what the working copy must hold afterwards. They are
    // equal where the colour is passed on as it is, differ where a system colour is resolved, and
    // the second is kUntouched where clNone must not reach the copy.
    fw::TColor value, expectedWorking;
    int repaints;
  };
  // The same input shows the rules apart. clBtnFace given to From arrives in the working copy as
  // the system's current RGB value with one repaint, while given to HoverFrom it arrives still as
  // clBtnFace with no repaint. Likewise clNone leaves To marked but is written to MirrorFrom.
  const Case cases[] = {
      // Normal From and To: a set colour resolved, with a repaint; clNone only stored.
      {"From", &TControlLook::SetFixedGradientFrom, &TControlLook::FixedGradientFrom, &TFixedCellColors::From,
       fw::clRed, fw::clRed, 1},
      {"From system", &TControlLook::SetFixedGradientFrom, &TControlLook::FixedGradientFrom, &TFixedCellColors::From,
       fw::clBtnFace, SysRgb(fw::clBtnFace), 1},
      {"From none", &TControlLook::SetFixedGradientFrom, &TControlLook::FixedGradientFrom, &TFixedCellColors::From,
       fw::clNone, kUntouched, 0},
      {"To system", &TControlLook::SetFixedGradientTo, &TControlLook::FixedGradientTo, &TFixedCellColors::To,
       fw::clHighlight, SysRgb(fw::clHighlight), 1},
      {"To none", &TControlLook::SetFixedGradientTo, &TControlLook::FixedGradientTo, &TFixedCellColors::To, fw::clNone,
       kUntouched, 0},
      // Normal mirrors: always, resolved, with a repaint; clNone stays the "not set" it is.
      {"MirrorFrom none", &TControlLook::SetFixedGradientMirrorFrom, &TControlLook::FixedGradientMirrorFrom,
       &TFixedCellColors::MirrorFrom, fw::clNone, fw::clNone, 1},
      {"MirrorTo system", &TControlLook::SetFixedGradientMirrorTo, &TControlLook::FixedGradientMirrorTo,
       &TFixedCellColors::MirrorTo, fw::clBtnShadow, SysRgb(fw::clBtnShadow), 1},
      // Hover and pressed: a set colour as it is, no repaint; clNone only stored.
      {"HoverFrom system", &TControlLook::SetFixedGradientHoverFrom, &TControlLook::FixedGradientHoverFrom,
       &TFixedCellColors::HoverFrom, fw::clBtnFace, fw::clBtnFace, 0},
      {"HoverTo", &TControlLook::SetFixedGradientHoverTo, &TControlLook::FixedGradientHoverTo,
       &TFixedCellColors::HoverTo, fw::clGreen, fw::clGreen, 0},
      {"HoverTo none", &TControlLook::SetFixedGradientHoverTo, &TControlLook::FixedGradientHoverTo,
       &TFixedCellColors::HoverTo, fw::clNone, kUntouched, 0},
      {"HoverBorder", &TControlLook::SetFixedGradientHoverBorder, &TControlLook::FixedGradientHoverBorder,
       &TFixedCellColors::HoverBorder, fw::clRed, fw::clRed, 0},
      {"DownFrom none", &TControlLook::SetFixedGradientDownFrom, &TControlLook::FixedGradientDownFrom,
       &TFixedCellColors::DownFrom, fw::clNone, kUntouched, 0},
      {"DownTo", &TControlLook::SetFixedGradientDownTo, &TControlLook::FixedGradientDownTo, &TFixedCellColors::DownTo,
       fw::clBlue, fw::clBlue, 0},
      {"DownBorder none", &TControlLook::SetFixedGradientDownBorder, &TControlLook::FixedGradientDownBorder,
       &TFixedCellColors::DownBorder, fw::clNone, kUntouched, 0},
      // Hover and pressed mirrors: always, as they are, no repaint.
      {"HoverMirrorFrom system", &TControlLook::SetFixedGradientHoverMirrorFrom,
       &TControlLook::FixedGradientHoverMirrorFrom, &TFixedCellColors::HoverMirrorFrom, fw::clBtnFace, fw::clBtnFace,
       0},
      {"HoverMirrorTo none", &TControlLook::SetFixedGradientHoverMirrorTo, &TControlLook::FixedGradientHoverMirrorTo,
       &TFixedCellColors::HoverMirrorTo, fw::clNone, fw::clNone, 0},
      {"DownMirrorFrom", &TControlLook::SetFixedGradientDownMirrorFrom, &TControlLook::FixedGradientDownMirrorFrom,
       &TFixedCellColors::DownMirrorFrom, fw::clRed, fw::clRed, 0},
      {"DownMirrorTo none", &TControlLook::SetFixedGradientDownMirrorTo, &TControlLook::FixedGradientDownMirrorTo,
       &TFixedCellColors::DownMirrorTo, fw::clNone, fw::clNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marked afresh for each row. Without this the row that sets From to clNone would find the
    // colour left by the row before it, and a skipped write would look like a wrong one.
    owner_.colors = AllUntouched();
    owner_.repaints = 0;
    ((*look).*c.set)(c.value);
    EXPECT_EQ(((*look).*c.get)(), c.value);  // the look keeps what was written
    // For the clNone rows of From, To and the hover and pressed colours this proves that nothing
    // was written: the look now says clNone while the grid's copy keeps its former colour.
    EXPECT_EQ(owner_.colors.*c.working, c.expectedWorking);
    EXPECT_EQ(owner_.repaints, c.repaints);
  }
}

// Values are moved off their defaults first, so that each check tells a restored value from one
// left alone. The look and the working copy are then compared separately, because SetDefaults does
// not bring both back.
TEST_F(ControlLookTest, SetDefaultsRestoresTheColoursOnly) {
  auto look = MakeLook();
  // 20 differs from the default of 15, so finding it again after SetDefaults shows that sizes are
  // not reset.
  look->SetCheckSize(20);
  look->SetColor(fw::clRed);
  look->SetCommentColor(fw::clBlue);
  look->SetProgressBorderColor(fw::clGreen);
  // One gradient of each kind: a normal colour, a hover mirror and a pressed border. All three
  // setters put clRed in the working copy, which gives the checks after SetDefaults a common
  // starting point.
  look->SetFixedGradientFrom(fw::clRed);
  look->SetFixedGradientHoverMirrorTo(fw::clRed);
  look->SetFixedGradientDownBorder(fw::clRed);
  // The setters above have already asked for four repaints (CheckSize, Color, CommentColor and
  // FixedGradientFrom), which must not count against SetDefaults.
  owner_.repaints = 0;

  look->SetDefaults();
  EXPECT_EQ(look->CheckSize(), 20);
  EXPECT_EQ(look->Color(), fw::clBlack);
  EXPECT_EQ(look->CommentColor(), fw::clRed);
  EXPECT_EQ(look->ProgressBorderColor(), fw::clGray);
  EXPECT_EQ(look->FixedGradientFrom(), fw::clNone);
  // The look is back at clGray, but the working copy checked two lines further down still holds
  // clRed. After SetDefaults the two disagree on the plainly stored colours.
  EXPECT_EQ(look->FixedGradientDownBorder(), fw::clGray);
  EXPECT_EQ(owner_.colors.From, fw::clRed);  // stored plainly: the working copy keeps it
  EXPECT_EQ(owner_.colors.DownBorder, fw::clRed);
  EXPECT_EQ(owner_.colors.HoverMirrorTo, fw::clNone);  // through the setter
  // Color and CommentColor ask for a repaint when written through their setters, but SetDefaults
  // changes both without one. A caller cannot count on it to have the grid redrawn.
  EXPECT_EQ(owner_.repaints, 0);
}

TEST_F(ControlLookTest, AssignCopiesTheLookButLeavesTheWorkingCopyAndThePaintingAlone) {
  // The source has an owner of its own, so its setters' writes and repaints do not land in the
  // owner that is checked later. Both looks still share the component that owns their bars.
  RecordingOwner sourceOwner;
  TControlLook source(grid_.get(), &sourceOwner);
  fw::TBitmap glyph;
  glyph.SetSize(9, 9);
  source.SetCheckSize(18);
  source.SetRadioSize(14);
  source.SetControlStyle(TControlStyle::csFlat);
  source.SetCheckedGlyph(&glyph);
  source.SetRadioOffGlyph(&glyph);
  source.SetProgressMarginX(3);
  source.SetProgressMarginY(4);
  source.SetCommentColor(fw::clBlue);
  source.SetColor(fw::clGreen);
  source.SetProgressBorderColor(fw::clRed);
  source.SetCheckAlwaysActive(true);
  source.SetRadioAlwaysActive(true);
  // A system colour is chosen because the two places keep it differently: the source's working
  // copy gets the resolved RGB value, the source look keeps clBtnFace. The check after Assign can
  // then tell which of the two was copied.
  source.SetFixedGradientFrom(fw::clBtnFace);
  source.SetFixedGradientMirrorTo(fw::clRed);
  source.SetFixedGradientHoverBorder(fw::clBlue);
  source.SetFixedGradientDownMirrorFrom(fw::clGreen);
  source.SetDropDownAlwaysVisible(true);
  source.SetSpinButtonsAlwaysVisible(true);
  source.SetDropDownCount(20);
  // The bars are changed in place through their getters, not replaced through the setters, so
  // Assign has to copy the contents the bars hold at that moment.
  source.DropDownHeader()->SetCaption("Head");
  source.DropDownFooter()->SetSizeGrip(false);

  auto look = MakeLook();
  // Has to follow the construction of the look, which writes clNone into the four hover and
  // pressed mirrors. Marked earlier, the full comparison after Assign would fail on those fields.
  owner_.colors = AllUntouched();
  owner_.repaints = 0;
  look->Assign(&source);
  EXPECT_EQ(look->CheckSize(), 18);
  EXPECT_EQ(look->RadioSize(), 14);
  EXPECT_EQ(look->ControlStyle(), TControlStyle::csFlat);
  EXPECT_EQ(look->CheckedGlyph()->Width(), 9);
  EXPECT_EQ(look->RadioOffGlyph()->Height(), 9);
  // The source never had this glyph set, so it must come out empty and not pick up the 9 by 9
  // bitmap given to its neighbours.
  EXPECT_TRUE(look->UnCheckedGlyph()->Empty());
  EXPECT_EQ(look->ProgressMarginX(), 3);
  EXPECT_EQ(look->ProgressMarginY(), 4);
  EXPECT_EQ(look->CommentColor(), fw::clBlue);
  EXPECT_EQ(look->Color(), fw::clGreen);
  EXPECT_EQ(look->ProgressBorderColor(), fw::clRed);
  EXPECT_TRUE(look->CheckAlwaysActive() && look->RadioAlwaysActive());
  EXPECT_EQ(look->FixedGradientFrom(), fw::clBtnFace);  // the look's value, not the resolved one
  EXPECT_EQ(look->FixedGradientMirrorTo(), fw::clRed);
  EXPECT_EQ(look->FixedGradientHoverBorder(), fw::clBlue);
  EXPECT_EQ(look->FixedGradientDownMirrorFrom(), fw::clGreen);
  // Not set on the source either, so the default white must survive the copy.
  EXPECT_EQ(look->FixedGradientHoverTo(), 0xFFFFFF);
  EXPECT_TRUE(look->DropDownAlwaysVisible() && look->SpinButtonsAlwaysVisible());
  EXPECT_EQ(look->DropDownCount(), 20);
  EXPECT_EQ(look->DropDownHeader()->Caption(), "Head");
  EXPECT_FALSE(look->DropDownFooter()->SizeGrip());

  // Compares the whole struct. FixedGradientFrom is now clBtnFace in the look, yet the owner's
  // From is still marked, so Assign does not go through the setters that would have passed the
  // colour on.
  EXPECT_TRUE(owner_.colors == AllUntouched());
  EXPECT_EQ(owner_.repaints, 0);

  // An object of another class and a null pointer are both accepted and ignored: CheckSize keeps
  // the 18 taken from the real source.
  TBands foreign;
  look->Assign(&foreign);
  look->Assign(nullptr);
  EXPECT_EQ(look->CheckSize(), 18);
}

// ---- progress appearance ----

struct ProgressValue {
  const char* name;
  // Getter and setter must belong to the same property, as the tests write through one and read
  // back through the other.
  std::int32_t (TGridProgressAppearance::*get)() const;
  void (TGridProgressAppearance::*set)(std::int32_t);
  // The tests also write this value plus 1 and plus 7, so a new row needs a default that leaves
  // room for both in a signed 32-bit number, and a setter that stores the results unchanged.
  std::int32_t byDefault;
};

// Both tests below run over this table, so a row added here is checked for its default, its change
// notice and its copying. 0x80000008 needs the cast because it does not fit a positive
// std::int32_t; as a negative number it can still take the additions without overflow.
const ProgressValue kProgressValues[] = {
    {"UnCompleteFontColor", &TGridProgressAppearance::UnCompleteFontColor,
     &TGridProgressAppearance::SetUnCompleteFontColor, static_cast<std::int32_t>(0x80000008)},
    {"CompleteColor", &TGridProgressAppearance::CompleteColor, &TGridProgressAppearance::SetCompleteColor, 255},
    {"UnCompleteColor", &TGridProgressAppearance::UnCompleteColor, &TGridProgressAppearance::SetUnCompleteColor,
     0x1FFFFFFF},
    {"CompleteFontColor", &TGridProgressAppearance::CompleteFontColor, &TGridProgressAppearance::SetCompleteFontColor,
     0xFF0000},
    {"Level2Perc", &TGridProgressAppearance::Level2Perc, &TGridProgressAppearance::SetLevel2Perc, 90},
    {"Level1Perc", &TGridProgressAppearance::Level1Perc, &TGridProgressAppearance::SetLevel1Perc, 70},
    {"Steps", &TGridProgressAppearance::Steps, &TGridProgressAppearance::SetSteps, 11},
    {"Level3Color", &TGridProgressAppearance::Level3Color, &TGridProgressAppearance::SetLevel3Color, 255},
    {"Level1Color", &TGridProgressAppearance::Level1Color, &TGridProgressAppearance::SetLevel1Color, 0x00FFFF},
    {"Level0Color", &TGridProgressAppearance::Level0Color, &TGridProgressAppearance::SetLevel0Color, 0x00FF00},
    {"Level3ColorTo", &TGridProgressAppearance::Level3ColorTo, &TGridProgressAppearance::SetLevel3ColorTo, 0xCACAFF},
    {"Level2ColorTo", &TGridProgressAppearance::Level2ColorTo, &TGridProgressAppearance::SetLevel2ColorTo, 0xA8D3FF},
    {"Level0ColorTo", &TGridProgressAppearance::Level0ColorTo, &TGridProgressAppearance::SetLevel0ColorTo, 0xE1FFE1},
    {"Level1ColorTo", &TGridProgressAppearance::Level1ColorTo, &TGridProgressAppearance::SetLevel1ColorTo, 0xCAFFFF},
    {"BorderColor", &TGridProgressAppearance::BorderColor, &TGridProgressAppearance::SetBorderColor, 0},
    {"Level2Color", &TGridProgressAppearance::Level2Color, &TGridProgressAppearance::SetLevel2Color, 0x53A9FF},
};

struct ProgressSwitch {
  const char* name;
  bool (TGridProgressAppearance::*get)() const;
  void (TGridProgressAppearance::*set)(bool);
  // A switch has only one other value, so the tests use the negated default where the numeric
  // table adds to it.
  bool byDefault;
};

const ProgressSwitch kProgressSwitches[] = {
    {"Stacked", &TGridProgressAppearance::Stacked, &TGridProgressAppearance::SetStacked, false},
    {"ShowPercentage", &TGridProgressAppearance::ShowPercentage, &TGridProgressAppearance::SetShowPercentage, true},
    {"ShowBorder", &TGridProgressAppearance::ShowBorder, &TGridProgressAppearance::SetShowBorder, false},
    {"CompletionSmooth", &TGridProgressAppearance::CompletionSmooth, &TGridProgressAppearance::SetCompletionSmooth,
     true},
    {"ShowGradient", &TGridProgressAppearance::ShowGradient, &TGridProgressAppearance::SetShowGradient, true},
};

// One object serves all rows and keeps the changes made by earlier ones. Each default is therefore
// read after other properties were altered, which also shows that their setters do not disturb it.
TEST(GridProgressAppearance, EveryValueStartsAtItsDefaultAndTellsOnChangeOnlyWhenItChanges) {
  TGridProgressAppearance progress;
  Counter changes;
  progress.OnChange = changes.Handler();
  EXPECT_EQ(progress.Style(), 0);
  for (const ProgressValue& p : kProgressValues) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ((progress.*p.get)(), p.byDefault);
    changes.count = 0;
    (progress.*p.set)(p.byDefault);
    // Writing the value already held must stay silent. For Steps, writing 11 over 11 gives no
    // notice, and writing 12 next gives exactly one.
    EXPECT_EQ(changes.count, 0);
    (progress.*p.set)(p.byDefault + 1);
    EXPECT_EQ(changes.count, 1);
  }
  for (const ProgressSwitch& s : kProgressSwitches) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ((progress.*s.get)(), s.byDefault);
    changes.count = 0;
    (progress.*s.set)(s.byDefault);
    EXPECT_EQ(changes.count, 0);
    (progress.*s.set)(!s.byDefault);
    EXPECT_EQ(changes.count, 1);
  }
  // The handler receives the appearance object itself as the sender, here from the last switch
  // that changed.
  EXPECT_EQ(changes.lastSender, &progress);
}

TEST(GridProgressAppearance, AssignCopiesEveryValueAndTellsOnChangeOnce) {
  TGridProgressAppearance source, target;
  // Every value of the source is moved off its default, Level2Perc from 90 to 97 for example, so a
  // property that Assign missed would still show its default in the target and fail.
  for (const ProgressValue& p : kProgressValues) (source.*p.set)(p.byDefault + 7);
  for (const ProgressSwitch& s : kProgressSwitches) (source.*s.set)(!s.byDefault);
  Counter changes;
  target.OnChange = changes.Handler();
  target.Assign(&source);
  // All 16 values and 5 switches differ, yet one notice arrives. Copying through the setters with
  // the handler active would give one for each property.
  EXPECT_EQ(changes.count, 1);
  for (const ProgressValue& p : kProgressValues) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ((target.*p.get)(), p.byDefault + 7);
  }
  for (const ProgressSwitch& s : kProgressSwitches) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ((target.*s.get)(), !s.byDefault);
  }

  target.Assign(&source);  // nothing differs, still once
  EXPECT_EQ(changes.count, 2);
  // The count is not reset between the calls, so staying at 2 shows that neither the foreign
  // object nor the null pointer raised a notice.
  TBands foreign;
  target.Assign(&foreign);
  target.Assign(nullptr);
  EXPECT_EQ(changes.count, 2);
}

}  // namespace
}  // namespace ui::testing
