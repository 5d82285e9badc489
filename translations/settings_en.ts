<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ClashCheck</name>
    <message numerus="yes">
        <source>%1 is reserved by the firmware for %n board device(s) (%2) on this computer</source>
        <extracomment>%1 a port range, %2 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>%1 is reserved by the firmware for a board device (%2) on this computer</numerusform>
            <numerusform>%1 is reserved by the firmware for board devices (%2) on this computer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is used by %2 and reserved by the firmware for %n board device(s) (%3) on this computer</source>
        <extracomment>%1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>%1 is used by %2 and reserved by the firmware for a board device (%3) on this computer</numerusform>
            <numerusform>%1 is used by %2 and reserved by the firmware for board devices (%3) on this computer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>address %1 reserved by the firmware for %n board device(s) (%2)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>address %1 reserved by the firmware for a board device (%2)</numerusform>
            <numerusform>address %1 reserved by the firmware for board devices (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>address %1 used by %2 and reserved by the firmware for %n board device(s) (%3)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>address %1 used by %2 and reserved by the firmware for a board device (%3)</numerusform>
            <numerusform>address %1 used by %2 and reserved by the firmware for board devices (%3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOptionParser</name>
    <message numerus="yes">
        <source>Unknown option(s): %1.</source>
        <extracomment>A mistake on the command line; %1 is the unknown option, or the unknown options separated by commas.</extracomment>
        <translation>
            <numerusform>Unknown option &apos;%1&apos;.</numerusform>
            <numerusform>Unknown options: %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
