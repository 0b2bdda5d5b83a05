/*
 * Builds the calculator's window in the browser page from the shared layout tables. BuildWindow
 * sets the title and size, adds the single controls, then a label and an edit for each input box,
 * and last closes the tab ring and loads the two pictures. The helpers above it turn a control's
 * role into the page's element kind, its tab stop and the id of its parent.
 */
#include "page_layout.h"

#include <fstream>
#include <iterator>
#include <string>

#include "page_bridge.h"
#include "slab_calc/input_labels.h"
#include "slab_form/form_layout.h"

namespace slab::web {
namespace {

using slab::form::ControlRole;

std::string_view KindOf(ControlRole role) {
  switch (role) {
    case ControlRole::ReportArea:
      return "memo";
    case ControlRole::CalculateButton:
    case ControlRole::LoadButton:
      return "button";
    case ControlRole::SectionPanel:
    case ControlRole::BannerPanel:
      return "panel";
    case ControlRole::SectionPicture:
    case ControlRole::BannerPicture:
      return "image";
    case ControlRole::SectionGroup:
    case ControlRole::LoadGroup:
    case ControlRole::CatalogueGroup:
      return "group";
    case ControlRole::ModelLabel:
    case ControlRole::InputLabel:
      return "label";
    case ControlRole::ModelList:
      return "combo";
    case ControlRole::InputBox:
      return "edit";
  }
  // Reached for a role that no case names.
  return "label";
}

// Tab stops: report area, Calculate, the boxes in their order, model list,
// Load; the page's own stops start at 1.
constexpr int kFirstBoxStop = 3;
// The model list follows the last box: with 14 boxes they take stops 3 to 16, the list 17 and Load
// 18.
constexpr int kModelListStop = kFirstBoxStop + static_cast<int>(slab::form::kInputBoxes.size());

int TabStop(ControlRole role) {
  switch (role) {
    case ControlRole::ReportArea:
      return 1;
    case ControlRole::CalculateButton:
      return 2;
    case ControlRole::ModelList:
      return kModelListStop;
    case ControlRole::LoadButton:
      return kModelListStop + 1;
    // No stop of its own; the input boxes are numbered in BuildWindow, not here.
    default:
      return -1;
  }
}

// An empty id means the control lies directly in the window.
std::string_view ParentId(std::optional<ControlRole> parent) {
  return parent ? slab::form::LayoutOf(*parent).object_name : std::string_view();
}

// A file that cannot be opened gives an empty string, not an error.
std::string FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

void BuildWindow() {
  SetPageTitle(slab::form::kWindowCaption);
  SetClientSize(slab::form::kClientSize.width, slab::form::kClientSize.height);
  // The single controls go in first, so a group is added before the boxes that name it as their
  // parent.
  for (const slab::form::ControlLayout& c : slab::form::kControls) {
    AddControl(KindOf(c.role), c.object_name, ParentId(c.parent), c.rect.left, c.rect.top, c.rect.width, c.rect.height,
               c.text, TabStop(c.role), c.bevels);
  }
  // Must run in the order of kInputBoxes and end at kModelListStop, or two controls would share a
  // stop.
  int stop = kFirstBoxStop;
  for (const slab::form::InputBoxLayout& box : slab::form::kInputBoxes) {
    const std::string_view group = slab::form::LayoutOf(box.group).object_name;
    AddControl("label", slab::form::InputLabelName(box.input), group, box.label.left, box.label.top, box.label.width,
               box.label.height, slab::calc::LabelText(box.input), -1, 0);
    AddControl("edit", slab::form::InputBoxName(box.input), group, box.edit.left, box.edit.top, box.edit.width,
               box.edit.height, slab::calc::kDesignTimeTexts[slab::calc::Index(box.input)], stop++, 0);
  }
  CloseTabRing(slab::form::LayoutOf(ControlRole::ReportArea).object_name,
               slab::form::LayoutOf(ControlRole::LoadButton).object_name);
  // The pictures are the window's own, built into the program's files.
  SetImage(slab::form::LayoutOf(ControlRole::SectionPicture).object_name, FileBytes("/pictures/section.jpg"),
           "image/jpeg", false);
  SetImage(slab::form::LayoutOf(ControlRole::BannerPicture).object_name, FileBytes("/pictures/banner.jpg"),
           "image/jpeg", true);
}

}  // namespace slab::web
