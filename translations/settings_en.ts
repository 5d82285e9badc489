<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
