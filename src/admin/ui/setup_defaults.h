#pragma once
// The real windows and sounds behind the setup dialog's hooks.

namespace linjemon {

class TForm1;
class TForm8;

// Sets every hook of `form` to the real thing: message boxes, the new-name dialog TForm9, the
// user-name dialog TForm4, the program picker TForm10 over the X11 window list, the WAV file
// dialog, the WAV header check, and a sound test with the system beep and a WAV player of the
// dialog's own.
void InstallSetupDefaults(TForm8 &form);

// Makes the sound test use the main window's beep timer and WAV player (they go on after the
// dialog has closed, as an alarm's do), and the language buttons re-apply the main window's
// texts at once.
void ConnectSetupToMainWindow(TForm8 &form, TForm1 &mainWindow);

} // namespace linjemon
