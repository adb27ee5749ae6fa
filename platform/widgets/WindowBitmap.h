#pragma once
// Saves a picture of a window below its menu bar as a BMP file, asking for the
// name first ("*.bmp"). A file that cannot be written raises IoError.

class QMainWindow;

void SaveClientAreaAsBitmap(QMainWindow& window);
