<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClashCheck</name>
    <message numerus="yes">
        <source>%1 is reserved by the firmware for %n board device(s) (%2) on this computer</source>
        <extracomment>%1 a port range, %2 the board devices&apos; names</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is reserved by the firmware on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is used by %2 and reserved by the firmware for %n board device(s) (%3) on this computer</source>
        <extracomment>%1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is used by %2 and reserved by the firmware on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by %2 on this computer</source>
        <extracomment>%1 a port range, %2 the devices using it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>address %1 reserved by the firmware for %n board device(s) (%2)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the board devices&apos; names</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>address %1 reserved by the firmware</source>
        <extracomment>A finding on the settings sheet; %1 a port range</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>address %1 used by %2 and reserved by the firmware for %n board device(s) (%3)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>address %1 used by %2 and reserved by the firmware</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address %1 used by %2</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) is free</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ %1 is free on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) is used by %3</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on, %3 the devices using it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ %1 is used by %2 on this computer</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the devices using it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) used by %3</source>
        <extracomment>A finding on the settings sheet; %1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on, %3 the devices using it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ %1 used by %2</source>
        <extracomment>A finding on the settings sheet; %1 the card&apos;s interrupt level, %2 the devices using it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: run as administrator to check the addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: %1 lists no ports</source>
        <extracomment>%1 the kernel&apos;s table of ports, such as /proc/ioports</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: %1 cannot be read</source>
        <extracomment>%1 the kernel&apos;s table of ports, such as /proc/ioports</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free IRQ levels: cannot tell: this computer shows no ISA interrupt controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free IRQ levels: cannot tell: %1 cannot be read</source>
        <extracomment>%1 the kernel&apos;s table of interrupts, such as /proc/interrupts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not checked (run as administrator)</source>
        <extracomment>%1 a port range; said of each address once the reason (run as administrator) has been told in full</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not checked: run as administrator to check the address</source>
        <extracomment>%1 a port range</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is free on this computer</source>
        <extracomment>%1 a port range</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free addresses: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free addresses: %1</source>
        <extracomment>%1 runs of base addresses, such as &quot;100-2F4, 300-374&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free IRQ levels: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free IRQ levels: %1</source>
        <extracomment>%1 interrupt levels, such as &quot;2, 3, 5, 10&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address and IRQ free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address not checked</source>
        <extracomment>Said on the settings sheet after the findings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ not checked</source>
        <extracomment>Said on the settings sheet after the findings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked on this computer, %1: %2</source>
        <extracomment>%1 the date, %2 the findings, such as &quot;address free, IRQ 7 used by parport0&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked on %1, %2: %3</source>
        <extracomment>%1 the computer&apos;s name, %2 the date, %3 the findings, such as &quot;address free, IRQ 7 used by parport0&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Values are taken as given, spaces around them aside. One that is empty or
holds a character the option does not take ends the program with a message,
where the window&apos;s address box would drop the character: a slip such as
--address 0x300 or -5 stops instead of setting another address. An address
is then set as if typed: 123 becomes 120, and a line says so.</source>
        <extracomment>A --help paragraph; keep its lines within 80 columns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a Wayland session the program runs on X11 (XWayland, Qt&apos;s xcb platform):
it places its windows at screen positions, which Wayland does not allow.
Setting QT_QPA_PLATFORM chooses another platform.</source>
        <extracomment>A --help paragraph; keep its lines within 80 columns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--%1&apos; is given more than once.</source>
        <extracomment>%1 an option&apos;s name, such as address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos; (found the option &apos;%2&apos;).</source>
        <extracomment>%1 an option&apos;s name, such as address; %2 the option given in its value&apos;s place</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed, or what was asked for was printed or written
  %1  the settings sheet could not be written or printed, or no window could
     open
  %2  a usage error: an unknown option, a missing value, an option given
     twice, or a value the settings cannot take
</source>
        <extracomment>The end of --help; %1 and %2 are exit statuses. Keep the columns and the lines within 80 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 the program as it was started</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Ends a message about a mistake on the command line; %1 the program as it was started</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with this base address: hexadecimal digits alone (300, not 0x300), set as if typed (100 to 3FC, in steps of 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex</source>
        <extracomment>The value&apos;s name in --help: --address &lt;hex&gt;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with this IRQ level: 2 to 7, 10, 11, 12, 14, 15, or none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value&apos;s name in --help: --irq &lt;level&gt;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with these manual filters on: 1 to 8, comma-separated, or none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>The value&apos;s name in --help: --filters &lt;list&gt;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the settings sheet to this PDF file and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file.pdf</source>
        <extracomment>The value&apos;s name in --help: --sheet &lt;file.pdf&gt;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the settings sheet on the default printer and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the settings sheet on this printer (a print queue&apos;s name, as lpstat -p lists them) and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue</source>
        <extracomment>The value&apos;s name in --help: --printer &lt;queue&gt;, a print queue&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the base addresses and IRQ levels free on this computer, and whether --address and --irq are, and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 an argument given beside the options</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--printer&apos;: the printer&apos;s name is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--filters&apos; with &apos;--free&apos; needs &apos;--sheet&apos;: only the address and the IRQ level are checked against this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the %1 relay and input card and how to set its address switch,
interrupt jumpers and filter switch.</source>
        <extracomment>The --help&apos;s first paragraph, %1 the card&apos;s name; keep its lines within 80 columns</extracomment>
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
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 (lever F%2)</source>
        <extracomment>%1 a filter&apos;s name or number, %2 the number of its lever on the filter switch (F0 to F7)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The title of a message box about printing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--address &quot;%1&quot;: an address is hexadecimal digits 0-9 and A-F, such as 300</source>
        <extracomment>%1 the value given to --address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--irq &quot;%1&quot;: the levels are %2, or none</source>
        <extracomment>%1 the value given to --irq, %2 the levels, such as &quot;2, 3, 4&quot;; &quot;none&quot; is the value to type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--filters &quot;%1&quot;: the filters are 1 to %2, separated by commas (such as 1,3), or none</source>
        <extracomment>%1 the value given to --filters, %2 the number of filters; &quot;none&quot; is the value to type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sheet: the file to write is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filter %1 (lever F%2)</source>
        <extracomment>How a reader hears a line of the filter switch; %1 the filter&apos;s number, %2 its lever&apos;s (F0 to F7)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 settings.pdf</source>
        <extracomment>The file name the save box proposes; %1 the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings Sheet</source>
        <extracomment>The save box&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents</source>
        <extracomment>The kind of file the save box offers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <extracomment>%1 why, as the print system tells it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print on %1: %2</source>
        <extracomment>%1 the printer&apos;s name, %2 why, as the print system tells it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About box&apos;s second line; %1 the version number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how to set the switches and jumpers of the %1 relay and input card: its base address, its interrupt level and its input filters, before and after you install it.</source>
        <extracomment>%1 the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
