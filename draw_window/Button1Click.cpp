#include "TForm1.h"

#include "Conversion.h"
#include "Random.h"

// One draw of the series: the counter label holds the number of the next draw and counts down
// to 0; the count box is locked by the first draw.
void TForm1::Button1Click(TObject* /*Sender*/)
{
    const String counter = LabelZiehung->Caption;
    if (CompareStr(counter, u"1") < 0)
        return;
    const String count = EditAnzahl->Text;
    if (count.empty())
        return;

    const int a = StrToInt(counter);
    Randomize();
    const int n = StrToInt(count);
    // Locked only once the count has converted, so that a mistyped count can be corrected.
    EditAnzahl->Enabled = false;
    const int r = Random(n);

    ListBoxGewinner->Items.Add(u"Ziehung " + counter + u": " + IntToStr(r + 1));
    LabelZiehung->Caption = IntToStr(a - 1);
}
