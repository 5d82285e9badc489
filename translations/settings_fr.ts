<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressEntry</name>
    <message>
        <source>no hexadecimal digit: kept %1</source>
        <extracomment>the typed address held no digit; %1 is the address kept, &quot;300&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more than eight digits: set to %2</source>
        <extracomment>%1 is the typed address, %2 the address set instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads as a negative number: set to %2</source>
        <extracomment>%1 is the typed address, %2 the address set instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is below %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the lowest address, %3 the address set instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is above %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the highest address, %3 the address set instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a multiple of %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the step between addresses, %3 the address set instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pasted text cleaned to %1</source>
        <extracomment>%1 is the address the pasted text was cleaned to</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leading zeros dropped: %1</source>
        <extracomment>%1 is the address without its leading zeros</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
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
        <source>Shows the %1 relay and input card and how to set its address switch,
interrupt jumpers and filter switch.</source>
        <extracomment>The --help&apos;s first paragraph, %1 the card&apos;s name; keep its lines within 80 columns</extracomment>
        <translation type="unfinished"></translation>
    </message>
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
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighlightKind</name>
    <message>
        <source>&amp;Options</source>
        <extracomment>the main window&apos;s menu of the circles on the card&apos;s options</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>the main window&apos;s menu of the circles on the card&apos;s settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>the main window&apos;s menu of the circles on calibrating the card</extracomment>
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
    <name>SettingWords</name>
    <message>
        <source>Jumper closed</source>
        <extracomment>a jumper with no line named</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumper open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumper for %1 closed</source>
        <extracomment>%1 is the line the jumper sets, &quot;IRQ5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumper for %1 open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a range of neighbouring switch or jumper lines, &quot;A2 to A7&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all on</source>
        <extracomment>what a switch shows; %1 is the switch</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all off</source>
        <extracomment>what a switch shows; %1 is the switch</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 off</source>
        <extracomment>what a single switch shows; %1 is the switch, %2 its line, &quot;F2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 on</source>
        <extracomment>what a single switch shows; %1 is the switch, %2 its line, &quot;F2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 on, the rest off</source>
        <extracomment>what a switch shows; %1 is the switch, %2 the lines that are on, &quot;F0, F2 and F5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 on, %3 off</source>
        <extracomment>what a switch shows; %1 is the switch, %2 the lines that are on, %3 those that are off, &quot;A2 to A7&quot;, &quot;A8 and A9&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the others open</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ5 closed&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the others closed</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ5 open&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 closed, the rest open</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ3 open&quot;, %2 the closed ones, &quot;IRQ5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and Right mark a lever, Space flips it</source>
        <extracomment>how the keys work a switch picture; the keys&apos; names as the keyboard reads them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and Right mark a jumper, Space closes or opens it</source>
        <extracomment>how the keys work a row of jumper pictures; the keys&apos; names as the keyboard reads them</extracomment>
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
    <name>SupportTexts</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry that opens the list of the cards found in this computer; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>the main window&apos;s header when no card was found; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>the main window&apos;s header; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>the instructions&apos; title; %1 is the company, %2 the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>the instructions&apos; title; %1 is the company, %2 the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should have the product in-hand when first using this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, in yellow and bold</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are informational only.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, in blue and bold</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They provide information on standard and optional features of the product family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in red and bold</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run this settings program again once the card is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the %1 (using the same settings) to configure this program, then perform the %2.</source>
        <extracomment>%1 is &quot;setup circles&quot; in yellow, %2 &quot;calibration circles&quot; in red</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3.</source>
        <extracomment>the kinds of popup, each in its circles&apos; colour: %1 &quot;setup&quot;, %2 &quot;features&quot;, %3 &quot;calibration&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a highlight circle to make its popup remain on-screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot; in large bold letters, %2 a dash</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <extracomment>%1 is the card&apos;s name, %2 the File menu&apos;s entry that lists the cards</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are several ways to get technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First and fastest is to skim the relevant sections of the manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>However, some questions require personal assistance, and %1 stands ready to provide that help.</source>
        <extracomment>%1 is the company</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can call us %1 for any of your product questions.</source>
        <extracomment>%1 says how to call, as the product&apos;s settings put it (for instance &quot;toll-free at 1-800-...&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportTimer</name>
    <message>
        <source>Not enough timers available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportWindows</name>
    <message>
        <source>No Card Found</source>
        <extracomment>the list of installed cards when it has none</extracomment>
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
    <name>TBaseAddress</name>
    <message>
        <source>Address line %1: ON</source>
        <extracomment>the hint over an address switch&apos;s lever; %1 is its address line, &quot;A9&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line %1: OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address switch</source>
        <extracomment>what a screen reader calls the picture of the switch that sets the card&apos;s base address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>the address switch named with the address it sets; %1 is the switch&apos;s name, %2 the address in hexadecimal, &quot;300&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCalibSetList</name>
    <message>
        <source>No more than %1 calibration sets</source>
        <extracomment>%1 is the most calibration sets the program takes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration set %1 has %2 channel lines; a run needs %3</source>
        <extracomment>%1 is the calibration set&apos;s number, %2 how many channel lines it has, %3 how many a run needs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>a line of the calibration list; %1 is the channel&apos;s number, %2 what was read on it</extracomment>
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
    <name>TDipSwitch</name>
    <message>
        <source>Switch %1</source>
        <extracomment>a lever of a switch that has no name of its own; %1 is its number from 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ON</source>
        <extracomment>the hint over a switch&apos;s lever; %1 is the lever&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIP switch</source>
        <extracomment>what a screen reader calls a switch picture that has no name of its own</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <extracomment>the instructions window&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use this program</source>
        <extracomment>the heading over the instructions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>what a screen reader calls the instructions&apos; text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the button that closes the instructions and opens the first set-up window</extracomment>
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
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>the title of the window listing the installed cards; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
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
    <name>TPopupForm</name>
    <message>
        <source>Explanation</source>
        <extracomment>what a screen reader calls the text explaining the set-up window&apos;s choices</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>the button that opens the set-up window before this one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>the button that opens the set-up window after this one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>the button that puts the set-up window away</extracomment>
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
    <name>TSettingsSheet</name>
    <message>
        <source>%1 settings</source>
        <extracomment>the sheet&apos;s title; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>the day the sheet was made; %1 is the date, 2026-12-18</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base address: %1 (hexadecimal)</source>
        <extracomment>%1 is the card&apos;s base address in hexadecimal, &quot;300&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ level: %1</source>
        <extracomment>the interrupt the card raises; %1 is the level as the jumper is labelled, &quot;IRQ5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRQ level: none (every jumper open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters on: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters on: %1</source>
        <extracomment>%1 lists the names of the filters switched on, separated by commas</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every jumper open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the top</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the right</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the left</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn as it sits on the card, upside down, its ON edge at the bottom.</source>
        <extracomment>how the address switch is drawn; ON is the word printed on the switch</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn as it sits on the card, its ON edge %1.</source>
        <extracomment>how the address switch is drawn; ON is the word printed on the switch, %1 where that edge stands, &quot;at the top&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A white lever at the edge marked ON is on, at the other edge off; a red jumper is closed.</source>
        <extracomment>how to read the sheet&apos;s pictures; ON is the word printed on the switches</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine:</source>
        <extracomment>a field filled in by hand: the computer the card is in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card serial number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by:</source>
        <extracomment>a field filled in by hand: who set the card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>a field filled in by hand: the day the card was set</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print %1: not enough memory</source>
        <extracomment>%1 is the sheet&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>Stop</source>
        <extracomment>the button that stops a calibration run</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the button that starts a calibration run</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>the program&apos;s calibration has no way to read the card; OnGetCalibString is the name of that handler</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>the title of the message saying the calibration has no way to read the card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <extracomment>no channel of the card&apos;s analogue-to-digital converter answered during calibration</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <extracomment>the title of the message saying no channel answered during calibration</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <extracomment>the technical-support window&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to reach technical support</source>
        <extracomment>what a screen reader calls the technical-support text</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTextWindow</name>
    <message>
        <source>Close</source>
        <extracomment>the button that puts the window away</extracomment>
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
    <name>TTwoJumper</name>
    <message>
        <source>Jumper</source>
        <extracomment>what a screen reader calls a jumper picture that has no line named</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumper for %1</source>
        <extracomment>what a screen reader calls a jumper picture; %1 is the line it sets, &quot;IRQ5&quot;</extracomment>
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
