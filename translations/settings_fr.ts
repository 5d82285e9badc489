<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
