import Kit

Backdrop {}
