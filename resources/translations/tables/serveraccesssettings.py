# The server-access dialog.
#
#  source text, Russian, English (a comment names the code that asks)

context('ServerAccessSettings')

tr("Access settings", "Параметры доступа", SAME)
tr("CANCEL", "ОТМЕНА", SAME)
held("Dialog")  # window title
tr("Enter IP", "Введите IP", SAME)
tr("Enter password", "Введите пароль", SAME)
held("IP")
tr("IP validation", "Проверка по IP", SAME)
tr("Interface", "Интерфейс", SAME)
tr("On/Off", "Вкл/выкл", SAME)
tr("Password", "Пароль", SAME)
tr("Password validation", "Проверка по паролю", SAME)
held("RS232")
held("RS485")
tr("SAVE", "СОХРАНИТЬ", SAME)
tr("The IP address of connection %1\nis incomplete", "IP-адрес соединения %1\nвведён не полностью", SAME)  # Save: an address switched on is still being typed
tr("Without identifier", "Без проверки", "Without verification")
