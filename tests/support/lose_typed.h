// What an input form asks before Open existing file replaces, or Delete File empties, values
// typed and not finished.
#pragma once

namespace kvt::testing {

inline constexpr const char* kOpenOverTyped =
    "The values typed in this form were not saved: only Finish saves them. Opening a file "
    "replaces them.\r\n\r\nOK: open a file all the same.\r\nCancel: go back to the form.";
inline constexpr const char* kOpenOverRefused =
    "The values typed in this form were not saved: Finish did not save them. Opening a file "
    "replaces them.\r\n\r\nOK: open a file all the same.\r\nCancel: go back to the form.";
inline constexpr const char* kDeleteOverTyped =
    "The values typed in this form were not saved: only Finish saves them. Deleting the file "
    "empties the form and loses them.\r\n\r\nOK: delete it all the same.\r\nCancel: go back to "
    "the form.";

}  // namespace kvt::testing
