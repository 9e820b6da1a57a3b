/*
 * Sets up a single-selection list with rows of the design's height and has each inserted row
 * announced. The delegate asks the list for that height, and the model's rowsInserted signal
 * drives the announcements, so code that adds lines need not call the announcer.
 */
#include "TListBox.h"

#include "TForm.h"

#include <QStyledItemDelegate>

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FixedHeightDelegate(TListBox& list)
        : QStyledItemDelegate(&list)
        , list_(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight() };
    }

private:
    const TListBox& list_;
};

} // namespace

TListBox::TListBox(TForm& form, const ControlDesign& design)
    : QListWidget(&form)
    , TControl(*this, design)
    , Items(*this)
    , itemHeight_(design.itemHeight)
    , announcer_(*this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Lets the view measure one row for them all, which holds because the delegate gives every row
    // the same height.
    setUniformItemSizes(true);
    // The view does not take ownership of a delegate; the list frees this one as its QObject
    // parent.
    setItemDelegate(new FixedHeightDelegate(*this));
    // Connected after the view's own handling, so a line is told once it is in the list.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex& /*parent*/, int first, int last) { announceLines(first, last); });
}

void TListBox::announceLines(int first, int last)
{
    // Both ends count: first 2 and last 4 announce rows 2, 3 and 4.
    for (int row = first; row <= last; ++row)
        announcer_.Announce(item(row)->text());
}

#include "TListBox.moc"
