<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.About1</name>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.BaseEdit</name>
    <message>
        <source>Base address (hexadecimal)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.BaseHighlight</name>
    <message>
        <source>&amp;Base Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.BasePanel</name>
    <message>
        <source>Enter the base address(in hex, from 100 to 3FC) on the top, then set the card&apos;s address switch to match the one on the bottom.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.Exit2</name>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.File1</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck0</name>
    <message>
        <source>Filter 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck1</name>
    <message>
        <source>Filter 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck2</name>
    <message>
        <source>Filter 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck3</name>
    <message>
        <source>Filter 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck4</name>
    <message>
        <source>Filter 5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck5</name>
    <message>
        <source>Filter 6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck6</name>
    <message>
        <source>Filter 7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck7</name>
    <message>
        <source>Filter 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterDips</name>
    <message>
        <source>Filter switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterHighlight</name>
    <message>
        <source>Manual &amp;Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.FilterPanel</name>
    <message>
        <source>Select which manual filters to enable, then set the card&apos;s filter switch to match the one on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters must be selected for AC inputs. They are also valuable with slow DC inputs in a noisy environment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.Help1</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.Howtousethisprogram1</name>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.IRQBox</name>
    <message>
        <source>IRQ level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ15</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.IRQHighlight</name>
    <message>
        <source>&amp;IRQ Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.IRQPanel</name>
    <message>
        <source>Set these jumpers to specify what IRQ the card generates interrupts on, so that software can handle a timeout without the relay getting triggered. If set to &quot;None&quot;, no interrupts will be generated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.Print1</name>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.PrintPreview1</name>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.SaveSettingsSheet1</name>
    <message>
        <source>&amp;Save Settings Sheet...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.SetSup</name>
    <message>
        <source>Monday to Friday, 8 a.m. to 5 p.m. Central time, at (555) 555-0142,</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm.TechnicalSupport1</name>
    <message>
        <source>&amp;Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryRunningOut</name>
    <message>
        <source>Not enough memory.</source>
        <extracomment>Said on the command line after the program&apos;s name, as the program ends for want of memory.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Preview: %1</source>
        <extracomment>The print preview window&apos;s title; %1 is the document&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>the print system refused</source>
        <extracomment>Why printing failed, where the print system gave no reason; follows &quot;Cannot print: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print system (CUPS at %1) does not answer</source>
        <extracomment>Why printing failed; %1 is the print service&apos;s address. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print system (CUPS at %1) is not running</source>
        <extracomment>Why printing failed; %1 is the print service&apos;s address. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print system does not answer (%1)</source>
        <extracomment>Why printing failed; %1 is the print system&apos;s own reason. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print on %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the reason, a clause such as &quot;the print system refused&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print: no printer is set up on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <extracomment>%1 is the reason, a clause such as &quot;the print system (CUPS at /run/cups/cups.sock) is not running&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is set up on this computer</source>
        <extracomment>Why printing failed; follows &quot;Cannot print: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is chosen as the default: name one with --printer</source>
        <extracomment>Why printing failed; follows &quot;Cannot print: &quot;. --printer is an option of the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no printer %1</source>
        <extracomment>Why printing failed; %1 is the printer&apos;s name as given. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComputerResources</name>
    <message>
        <source>an unnamed device</source>
        <extracomment>A device that holds I/O ports but that the computer&apos;s kernel lists without a name; stands where a sentence names the devices using the card&apos;s ports.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TJPEGImage</name>
    <message>
        <source>JPEG error: %1</source>
        <extracomment>%1 is why the picture cannot be shown, such as &quot;Not a JPEG file: starts with 0x47 0x49&quot; (the decoder&apos;s own words, in English) or &quot;empty image data&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty image data</source>
        <extracomment>Why a picture cannot be shown; follows &quot;JPEG error: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many scans</source>
        <extracomment>Why a picture cannot be shown: it is made of more passes than any real photograph. Follows &quot;JPEG error: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels too large</source>
        <extracomment>Why a picture cannot be shown; %1 x %2 are its width and height. Follows &quot;JPEG error: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line; %1 is the option as given, such as &quot;--irq&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line; %1 is the option as given, such as &quot;--version&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in the command line&apos;s help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Unknown option(s): %1.</source>
        <extracomment>A mistake on the command line; %1 is the unknown option, or the unknown options separated by commas.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPdfPage</name>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrinterPage</name>
    <message>
        <source>The printer cannot begin the page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>Said on the command line after the program&apos;s name; %1 is the window system&apos;s own reason, in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: the display %1 does not answer</source>
        <extracomment>Said on the command line after the program&apos;s name; %1 is the display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: this Wayland session has no X11 display (XWayland), and the program needs one; --sheet writes the settings sheet without a window</source>
        <extracomment>Said on the command line after the program&apos;s name; --sheet is an option of the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: no display (DISPLAY is not set); --sheet writes the settings sheet without a window</source>
        <extracomment>Said on the command line after the program&apos;s name; DISPLAY is an environment variable, --sheet an option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
