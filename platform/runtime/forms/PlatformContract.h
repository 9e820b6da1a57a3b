#pragma once

#include "FormDesign.h"
#include "String.h"

#include <concepts>
#include <memory>
#include <vector>

// What a backend provides, as the compiler checks it, and how its classes behave: each backend
// static_asserts its classes against these where they meet, in its BackendFormLoader.h
// (platform/CONTRACT.md).

// A control class: made in its form from its design, it shows the design's values.
template <typename Class, typename Form, typename Control>
concept FormControl
    = std::derived_from<Class, Control> && std::constructible_from<Class, Form&, const ControlDesign&>;

// A caption. Where the toolkit draws text (Qt, Win32), it sizes itself to its text and keeps its
// top-left corner.
template <typename Label, typename Form, typename Control>
concept LabelClass = FormControl<Label, Form, Control> && requires(Label& label, const String& text) {
    label.Caption = text;
    { label.Caption.get() } -> std::same_as<String>;
};

// A single-line edit box that takes any characters.
template <typename Edit, typename Form, typename Control>
concept EditClass
    = FormControl<Edit, Form, Control> && requires(Edit& edit, const String& text, bool enabled) {
          edit.Text = text;
          { edit.Text.get() } -> std::same_as<String>;
          edit.Enabled = enabled;
          { edit.Enabled.get() } -> std::same_as<bool>;
      };

// A push button that a click, Space, or Enter without Shift, Ctrl or Alt presses, once per
// press: it runs OnClick through Dispatch. It is never a default button, so Enter elsewhere in
// the window does not press it.
template <typename Button, typename Form, typename Control>
concept ButtonClass
    = FormControl<Button, Form, Control> && requires(Button& button, const String& text) {
          button.Caption = text;
          { button.Caption.get() } -> std::same_as<String>;
          button.OnClick(&button);
      };

// An unsorted list with one selectable line and a fixed line height, the definition's
// ItemHeight. Items (TStrings) are its lines in the order they were added; the list tells each
// line added to screen readers, politely and without moving their focus, since a new line at
// the end of a list is read by none of them.
template <typename List, typename Form, typename Control>
concept ListBoxClass
    = FormControl<List, Form, Control> && requires(List& list, const String& line, int index) {
          list.Items.Add(line);
          { list.Items.Count() } -> std::same_as<int>;
          { list.Items[index] } -> std::same_as<String>;
          { list.ItemHeight() } -> std::same_as<int>;
      };

// What a form answers for FormLoader, in the order FormLoader asks.
template <typename Form, typename Control>
concept LoadableForm = requires(Form& form, const Form& constant, const FormDesign& design,
    const String& fontName, int value, std::unique_ptr<Control> control,
    const std::vector<Control*>& inTabOrder) {
    // The window, with the design's caption, place, outer size and colours.
    form.CreateFormWindow(design);
    { constant.ScreenPixelsPerInch() } -> std::same_as<int>;
    // The font of that name and character height in pixels, for the window and the controls
    // made in it from then on.
    form.ApplyFont(fontName, value);
    // Of the applied font: the height of its characters with their internal leading.
    { constant.TextHeight() } -> std::same_as<int>;
    // The window's size for another text height, by numerator / denominator: on Win32 its
    // client area, keeping the frame; on Qt and headless the designed outer size.
    form.ScaleBy(value, value);
    // Keeps a control made in the form for as long as the form lives.
    form.Adopt(std::move(control));
    // Every control is made: the tab stops in their order.
    form.Loaded(inTabOrder);
};

// A backend: its form and the four control classes over its control base.
template <typename Form, typename Control, typename Label, typename Edit, typename Button,
    typename ListBox>
concept FormsBackend = LoadableForm<Form, Control> && LabelClass<Label, Form, Control>
    && EditClass<Edit, Form, Control> && ButtonClass<Button, Form, Control>
    && ListBoxClass<ListBox, Form, Control>;

// What an application object gives ApplicationBase: every hook it calls, none defaulted, so
// that a misspelt one does not compile.
template <typename Application, typename Form>
concept ApplicationClass = std::constructible_from<Application, int&, char**>
    && requires(Application& application, Form& main, const String& text) {
           // Shows the main form, on Windows as the process was started to show it, and runs
           // the event loop until the form closes (headless: returns at once); returns the
           // loop's exit code.
           { application.RunMainForm(main) } -> std::same_as<int>;
           // Shows one failure report: caption, text.
           application.ShowReport(text, text);
           // A failure before the event loop runs, reported where the backend's users see it.
           application.ReportStartFailure(text);
           // Lets go of the mouse, so that the report can be answered.
           application.ReleaseInput();
           // The report itself failed: said where a developer finds it.
           { application.ReportUnreportable() } noexcept;
       };
