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
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(*this));
}

#include "TListBox.moc"
