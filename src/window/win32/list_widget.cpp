#include <windows.h>
// These need the declarations above.
#include <uxtheme.h>

#include "platform/win32/wide.h"
#include "window/win32/view.h"
#include "window/win32/widget.h"

namespace suiming::window {
namespace {

// A virtual list view: it keeps no rows, and asks the Form for those that are in sight.
class ListWidget final : public Widget {
 public:
  explicit ListWidget(const Site& site)
      : Widget(site, WC_LISTVIEWW,
               WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                   LVS_NOSORTHEADER,
               WS_EX_CLIENTEDGE) {
    SetWindowTheme(Handle(), L"Explorer", nullptr);
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
         LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP |
             (element_.hasTicks ? LVS_EX_CHECKBOXES : 0));
    if (element_.hasTicks) Send(LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK);
    AddColumns();
  }

  void Refresh() override {
    const Table& table = Rows();
    const std::optional<size_t> selected = table.selected;
    refreshing_ = true;
    if (table.rows.size() != static_cast<size_t>(Send(LVM_GETITEMCOUNT))) {
      Send(LVM_SETITEMCOUNT, table.rows.size());
    }
    if (selected != Selection()) {
      SetState(-1, 0);
      if (selected) {
        SetState(static_cast<int>(*selected), LVIS_SELECTED | LVIS_FOCUSED);
        Send(LVM_ENSUREVISIBLE, *selected);
      }
    }
    refreshing_ = false;
    FitLastColumn();
    InvalidateRect(Handle(), nullptr, FALSE);
  }

  LRESULT OnNotify(NMHDR& notice) override {
    switch (notice.code) {
      case LVN_GETDISPINFOW: Describe(reinterpret_cast<NMLVDISPINFOW&>(notice).item); break;
      case LVN_ODFINDITEMW: return -1;  // Typing does not search.
      case LVN_ITEMCHANGED:
        if (!refreshing_) Rows().selected = Selection();
        break;
      case LVN_KEYDOWN:
        if (reinterpret_cast<NMLVKEYDOWN&>(notice).wVKey == VK_SPACE) Toggle(Selection());
        break;
      case NM_CLICK:
      case NM_DBLCLK:
        Rows().selected = Selection();
        Toggle(TickAt(reinterpret_cast<NMITEMACTIVATE&>(notice).ptAction));
        view_.Click(element_);
        break;
      case NM_RCLICK:
        Rows().selected = Selection();
        view_.RightClick(element_);
        return TRUE;
      default: break;
    }
    return 0;
  }

 private:
  Table& Rows() const { return GetForm().List(Name()); }

  void AddColumns() const {
    int index = 0;
    for (const ListColumn& column : element_.columns) {
      std::wstring title = Wide(column.title);
      const LVCOLUMNW added{.mask = LVCF_TEXT | LVCF_WIDTH,
                            .cx = view_.GetLook().Scaled(column.width),
                            .pszText = title.data()};
      Send(LVM_INSERTCOLUMNW, index++, &added);
    }
  }

  // Only when the room changes, as it does with the scroll bar: the user may resize columns too.
  void FitLastColumn() {
    RECT client{};
    GetClientRect(Handle(), &client);
    if (std::exchange(fittedTo_, client.right) == client.right) return;
    const size_t last = element_.columns.size() - 1;
    int rest = client.right;
    for (size_t column = 0; column < last; ++column) rest -= Send(LVM_GETCOLUMNWIDTH, column);
    Send(LVM_SETCOLUMNWIDTH, last,
         std::max(rest, view_.GetLook().Scaled(element_.columns.back().width)));
  }

  void Describe(LVITEMW& item) {
    const std::vector<TableRow>& rows = Rows().rows;
    if (static_cast<size_t>(item.iItem) >= rows.size()) return;
    const TableRow& row = rows[item.iItem];
    if ((item.mask & LVIF_TEXT) != 0) {
      lstrcpynW(item.pszText, Wide(row.Cell(item.iSubItem)).c_str(), item.cchTextMax);
    }
    if (element_.hasTicks && item.iSubItem == 0) {
      item.mask |= LVIF_STATE;
      item.stateMask |= LVIS_STATEIMAGEMASK;
      item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(row.ticked ? 2 : 1);
    }
  }

  std::optional<size_t> Selection() const {
    const LRESULT row = Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED);
    return row < 0 ? std::nullopt : std::optional<size_t>(row);
  }

  void SetState(int row, UINT state) const {
    const LVITEMW item{.state = state, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
    Send(LVM_SETITEMSTATE, row, &item);
  }

  // The row whose check box is at the point.
  std::optional<size_t> TickAt(POINT point) const {
    LVHITTESTINFO hit{.pt = point};
    const LRESULT row = Send(LVM_HITTEST, 0, &hit);
    const bool onTick = row >= 0 && (hit.flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON;
    return onTick ? std::optional<size_t>(row) : std::nullopt;
  }

  void Toggle(std::optional<size_t> row) const {
    std::vector<TableRow>& rows = Rows().rows;
    if (!element_.hasTicks || !row || *row >= rows.size()) return;
    rows[*row].ticked = !rows[*row].ticked;
    InvalidateRect(Handle(), nullptr, FALSE);
  }

  bool refreshing_ = false;
  long fittedTo_ = 0;
};

}  // namespace

std::unique_ptr<Widget> MakeList(const Site& site) { return std::make_unique<ListWidget>(site); }

}  // namespace suiming::window
