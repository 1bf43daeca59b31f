<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ScoreHistory</name>
    <message numerus="yes">
        <source>%1 after %n step(s)</source>
        <translation>
            <numerusform>%1 after %n step</numerusform>
            <numerusform>%1 after %n steps</numerusform>
        </translation>
    </message>
</context>
</TS>
