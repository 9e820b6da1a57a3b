#include "TListBox.h"

#include "Scaled.h"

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

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent)
    , Items(*this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(*this));
}

int TListBox::ItemHeight() const { return itemHeight_; }

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    doItemsLayout();
}

void TListBox::ChangeScale(int numerator, int denominator)
{
    ScaleGeometry(*this, numerator, denominator);
    SetItemHeight(Scaled(itemHeight_, numerator, denominator));
}

void TListBox::Loaded(const PublishedMethods& /*methods*/) { }

#include "TListBox.moc"
