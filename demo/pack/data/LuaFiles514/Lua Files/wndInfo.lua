-- Window placement defaults of the demo.
WndInfo = {}
