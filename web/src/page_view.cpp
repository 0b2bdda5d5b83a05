/*
 * Passes each screen call of the form's behaviour to a function of the page bridge and keeps no
 * state itself, so reads such as BoxText and SelectedModel ask the page afresh.
 */
#include "page_view.h"

#include "maker_web_address.h"
#include "page_bridge.h"
#include "slab_form/form_layout.h"

namespace slab::web {

std::string PageView::BoxText(slab::calc::Input box) const { return slab::web::BoxText(slab::form::InputBoxName(box)); }

void PageView::SetBoxText(slab::calc::Input box, std::string_view text) {
  // The namespace is spelled out because the bare name would find this member, not the bridge's
  // function.
  slab::web::SetBoxText(slab::form::InputBoxName(box), text);
}

void PageView::ClearModelList() { ClearModels(); }
void PageView::AddModels(const std::vector<std::string>& names) { slab::web::AddModels(names); }
void PageView::SelectModel(int index) { slab::web::SelectModel(index); }
int PageView::SelectedModel() const { return slab::web::SelectedModel(); }
void PageView::ClearReportArea() { ClearReport(); }
void PageView::AppendReportLines(std::string_view lines) { AppendReport(lines); }
void PageView::FocusReportArea() { FocusReport(); }
void PageView::ShowErrorBox(std::string_view caption, std::string_view text) { ErrorBox(caption, text); }
void PageView::OpenMakerPage() { OpenAddress(kMakerWebAddress); }

}  // namespace slab::web
