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
        <extracomment>%1 a port range; said of each address once the next text has been said</extracomment>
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
</TS>
