/*
 * Gives every line of the list one height. The list holds the number, its delegate reads it at
 * each size request, and a change arrives through SetItemHeight, directly or from the dynamic
 * property.
 */
#include "TListBox.h"

#include <QDynamicPropertyChangeEvent>
#include <QStyledItemDelegate>

namespace {

constexpr char itemHeightName[] = "ItemHeight";

class FixedHeightDelegate : public QStyledItemDelegate {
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
    // Stays valid because the delegate is a QObject child of the list, which deletes it.
    const TListBox& list_;
};

} // namespace

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent)
    , Items(*this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Lets the view measure one line and use its size for the others.
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(*this));
}

int TListBox::ItemHeight() const { return itemHeight_; }

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    // Lays out again so that lines already present take the new height.
    doItemsLayout();
}

// The window definition stores the line height as a dynamic property.
bool TListBox::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == itemHeightName)
        SetItemHeight(property(itemHeightName).toInt());
    return QListWidget::event(event);
}
