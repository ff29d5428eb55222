/*
 * Builds the whole manual page as one string, fixed roff text around an option list made from
 * CommandLine::Flags. Options writes an entry for each flag and ManPage puts the sections
 * together. Text that is not a literal here goes through Roff, while the literals carry their own
 * escapes. Line breaks in them matter, since roff knows a request by its place at the start of a
 * line.
 */
#include "app/ManPage.h"

#include <cctype>

#include "app/CommandLine.h"
#include "platform/device/Application.h"
#include "platform/standins/ShareSheet.h"

namespace {

// Text as roff shows it: backslashes and dashes escaped, no line taken for a request.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A backslash would begin a roff escape, and \e prints one. A bare dash may be set as a
    // hyphen, while \- keeps the character that a reader types in --help. Each character is looked
    // at once, so added backslashes are not escaped again.
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // \& prints nothing but moves the dot or quote away from the line's start. Only the start of the
  // text is checked, so callers pass text without line breaks.
  if (out.starts_with('.') || out.starts_with('\'')) out.insert(0, "\\&");
  return out;
}

std::string Options() {
  std::string text;
  for (const CommandLine::Flag& flag : CommandLine::Flags()) {
    // .TP takes the next line as the entry's tag and what follows as its indented body, so all
    // names must stay on one line and the help must begin on another. --frames becomes
    // \fB\-\-frames\fR \fIN\fR.
    text += ".TP\n";
    if (!flag.alias.empty()) text += "\\fB" + Roff(flag.alias) + "\\fR, ";
    text += "\\fB" + Roff(flag.name) + "\\fR";
    if (!flag.value.empty()) text += " \\fI" + Roff(flag.value) + "\\fR";
    std::string help(flag.help);
    // Done before Roff, while the first character is still the text's own and not an escape. The
    // cast is needed because toupper is undefined for a negative char.
    help[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(help[0])));
    text += "\n" + Roff(help) + ".\n";
  }
  return text;
}

}  // namespace

std::string ManPage(const std::string& version) {
  // The arguments of .TH go by position: title, section, date, source, manual. The empty quotes
  // keep the date's place, so that the version lands in the fourth.
  return ".TH OILPOOL 6 \"\" \"Oilpool " + Roff(version) +
         "\" \"Games\"\n"
         ".SH NAME\n"
         "oilpool \\- stir, merge and burst drops of oil in a pool\n"
         ".SH SYNOPSIS\n"
         ".B oilpool\n"
         "[\\fIoptions\\fR]\n"
         ".SH DESCRIPTION\n"
         "Drops of oil float in a shallow pool seen from above. New drops appear every three "
         "seconds; drag through the pool to stir more in, tap between two drops of nearly the "
         "same size to merge them, and tap big drops to burst them. Each burst ring sets off the "
         "big drops it touches, and chains multiply their sizes into points. Sizes are real "
         "centimetres of the screen: the level is a size, and it rises as you score.\n"
         ".PP\n"
         "Without options the game opens a window on its title screen and plays the saved game "
         "of the user's data folder. Escape opens the system menu or goes back, F11 and "
         "Alt+Enter switch fullscreen.\n"
         ".PP\n"
         "A flag that takes a value takes it as the next argument or after an equals sign "
         "(\\fB\\-\\-frames=600\\fR).\n"
         ".SH OPTIONS\n" +
         Options() +
         ".SH FILES\n"
         ".TP\n"
         ".I $XDG_DATA_HOME/oilpool/settings.db\n"
         "The saved game and the chosen options (\\fI~/.local/share/oilpool\\fR when "
         "XDG_DATA_HOME is unset; the home folder comes from HOME, else from the user's "
         "passwd entry). \\fB\\-\\-data\\-dir\\fR puts it elsewhere.\n"
         ".SH ENVIRONMENT\n"
         ".TP\n"
         ".B LANGUAGE\n"
         "A list of preferred languages (\"ja:en\"); the first the game knows is its language, "
         "except in the C locale.\n"
         ".TP\n"
         ".BR LC_ALL \", \" LC_MESSAGES \", \" LANG\n"
         "The language when LANGUAGE names none the game knows; LC_NUMERIC, LC_TIME and "
         "LC_COLLATE (or LC_ALL, else LANG) set how numbers, dates and sorted texts are "
         "written.\n"
         ".TP\n"
         ".B XDG_DATA_HOME\n"
         "Where the data folder lives (see FILES).\n"
         ".TP\n"
         ".B " +
         Roff(oil::Application::openCommandVariable) +
         "\n"
         "The program that opens web addresses, with its arguments (default: xdg\\-open).\n"
         ".TP\n"
         ".B " +
         Roff(oil::ShareSheet::commandVariable) +
         "\n"
         "A program that is also given the shared text and picture, with its arguments.\n"
         ".TP\n"
         ".B OILPOOL_AUDIO\n"
         "\\fBsilent\\fR: no sound output; sounds keep their play state on the clock.\n"
         ".SH EXIT STATUS\n"
         "0 when the game ended normally, 1 when the run went wrong (content that cannot be "
         "loaded, an output that cannot be written, a script error), 2 when the command line "
         "asked for something wrong.\n"
         ".SH SEE ALSO\n"
         "The README in the documentation folder (\\fIshare/doc/oilpool\\fR beside the "
         "installed program's \\fIshare/oilpool\\fR) tells the input scripts, recordings and "
         "the rest of the runner's ways.\n";
}
