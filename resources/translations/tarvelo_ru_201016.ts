<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddEventButton</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Добавить новое событие&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main address</source>
        <translation>Главный адрес</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter host</source>
        <translation>Введите хост</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Reserve address</source>
        <translation>Резервный адрес</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Интерфейс:</translation>
    </message>
    <message>
        <source>Encapsulation</source>
        <translation>Инкапсуляция</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Without protocol</source>
        <translation>Без протокола</translation>
    </message>
    <message>
        <source>Qel protocol</source>
        <translation>Qel Collector</translation>
    </message>
    <message>
        <source>ID protocol</source>
        <translation>Мой протокол</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485+RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Client #n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn off the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>Параллельный режим работы интерфейсов. 
Чтобы выбрать только один интерфейс для обмена данными (RS232 или RS485), выключите настройку &quot;Параллельный режим&quot; во вкладке &quot;Интерфейсы&quot;</translation>
    </message>
    <message>
        <source>To work with RS232 or RS485 at the same time, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn on the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>Для работы с RS232 и RS485 в параллельном режиме включите настройку &quot;Параллельный режим&quot; во вкладке &quot;Интерфейсы&quot;</translation>
    </message>
    <message>
        <source>The main host is incomplete:
it ends in &quot;.&quot; or &quot;-&quot;</source>
        <translation>Хост главного адреса не
закончен: в конце &quot;.&quot; или &quot;-&quot;</translation>
    </message>
    <message>
        <source>The reserve host is incomplete:
it ends in &quot;.&quot; or &quot;-&quot;</source>
        <translation>Хост резервного адреса не
закончен: в конце &quot;.&quot; или &quot;-&quot;</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Не удалось сохранить настройки</translation>
    </message>
    <message>
        <source>Client 1</source>
        <translation>Клиент 1</translation>
    </message>
    <message>
        <source>Client 2</source>
        <translation>Клиент 2</translation>
    </message>
    <message>
        <source>Client 3</source>
        <translation>Клиент 3</translation>
    </message>
    <message>
        <source>Client 4</source>
        <translation>Клиент 4</translation>
    </message>
    <message>
        <source>Client 5</source>
        <translation>Клиент 5</translation>
    </message>
</context>
<context>
    <name>DialogWindow</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>Файл с настройками успешно
загружен в программу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найдена новая версия прошивки
модема. Выполнить обновление?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ПРОПУСТИТЬ</translation>
    </message>
    <message>
        <source>The operator profile is not configured.
Go to operator selection?</source>
        <translation>Профиль оператора не настроен.
Перейти к выбору оператора?</translation>
    </message>
    <message>
        <source>Enable interface converter mode?</source>
        <translation>Активировать режим
преобразователя интерфейсов?</translation>
    </message>
    <message>
        <source>Interface converter</source>
        <translation>Преобразователь интерфейсов</translation>
    </message>
    <message>
        <source>If you enable this feature, 
Tarvelo will not work with 
the modem. To resume the program, 
a full restart of the modem 
is required</source>
        <translation>При включении этой функции программа
Tarvelo не сможет работать с
модемом. Для возобновления работы
программы потребуется полный
перезапуск модема.</translation>
    </message>
    <message>
        <source>Restart is performed by turning off
the power of the modem, including 
through the USB cable</source>
        <translation>Перезапуск осуществляется путём
отключения питания модема, в том
числе через USB-кабель.</translation>
    </message>
    <message>
        <source>ACTIVATE</source>
        <translation>АКТИВИРОВАТЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:18px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;The version number of modem&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;software is higher the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo version.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;To continue working with &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;the modem, please update the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo program. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;New versions of the programs&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;can be found in the &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;&lt;a href=&quot;https://www.tarvelo.example/download-center/&quot;&gt;download center&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <source>To return the modem to normal mode, 
perform a full power reset. 
The transition to the configuration
mode will be carried out after the 
modem is reconnected</source>
        <translation>Для возврата модема в обычный режим
выполните его полную перезагрузку
по питанию. Переход в режим настройки 
будет осуществлен после 
переобнаружения модема.</translation>
    </message>
    <message>
        <source>FIND DEVICE</source>
        <translation>НАЙТИ МОДЕМ</translation>
    </message>
    <message>
        <source>To work with devices 
connected to the modem, use:</source>
        <translation>Для работы с приборами,
подключенными к модему, используйте:</translation>
    </message>
    <message>
        <source>Interface converter mode enabled</source>
        <translation>Включен режим 
преобразователя интерфейсов</translation>
    </message>
    <message>
        <source>COM13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Подключение не удалось</translation>
    </message>
    <message>
        <source>Настройки записаны с ошибками
(количество ошибок: 250).
Информация об ошибках находится
в разделе LOG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>EditSimProfile</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <source>Add new operator</source>
        <translation>Добавить новый профиль</translation>
    </message>
    <message>
        <source>Enter DNS1</source>
        <translation>Введите DNS1</translation>
    </message>
    <message>
        <source>Enter DNS2</source>
        <translation>Введите DNS2</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Enter APN</source>
        <translation>Введите APN</translation>
    </message>
    <message>
        <source>Enter user</source>
        <translation>Введите логин</translation>
    </message>
    <message>
        <source>DNS 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Enter operator</source>
        <translation>Введите название профиля</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>DNS 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Логин:</translation>
    </message>
    <message>
        <source>Edit current operator</source>
        <translation>Редактировать профиль</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Fill in the fields:
Operator and APN.</source>
        <translation>Необходимо заполнить поля:
Оператор и APN</translation>
    </message>
    <message>
        <source>Data entry error</source>
        <translation>Ошибка ввода данных</translation>
    </message>
    <message>
        <source>Do you want to add
new operator?</source>
        <translation>Вы хотите добавить 
нового оператора?</translation>
    </message>
    <message>
        <source>WARNING:
Error enter data</source>
        <translation>ВНИМАНИЕ:
Ошибка ввода данных</translation>
    </message>
    <message>
        <source>Add operator</source>
        <translation>Добавление профиля</translation>
    </message>
    <message>
        <source>The operator has been
added</source>
        <translation>Новый оператор
был добавлен</translation>
    </message>
    <message>
        <source>Delete operator</source>
        <translation>Удаление профиля</translation>
    </message>
    <message>
        <source>Do you want to delete
this operator?</source>
        <translation>Вы действительно хотите
удалить оператора?</translation>
    </message>
    <message>
        <source>The operator has been
deleted</source>
        <translation>Оператор был удален</translation>
    </message>
    <message>
        <source>Edit operator</source>
        <translation>Редактирование профиля</translation>
    </message>
    <message>
        <source>The operator has been
changed</source>
        <translation>Оператор был изменен</translation>
    </message>
</context>
<context>
    <name>EventSchedule</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>Even/odd days of the month</source>
        <translation>Четныe/нечетныe дни месяца</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Четные дни</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Нечетные дни</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Day of the week</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Odd/even day of the month</source>
        <translation>Четныe/нечетныe дни месяца</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>HH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Day 1/</source>
        <translation>День 1/</translation>
    </message>
    <message>
        <source>Day 2/</source>
        <translation>День 2/</translation>
    </message>
    <message>
        <source>Day 3/</source>
        <translation>День 3/</translation>
    </message>
    <message>
        <source>Day 4/</source>
        <translation>День 4/</translation>
    </message>
    <message>
        <source>Day 5/</source>
        <translation>День 5/</translation>
    </message>
    <message>
        <source>Day 6/</source>
        <translation>День 6/</translation>
    </message>
    <message>
        <source>Day 7/</source>
        <translation>День 7/</translation>
    </message>
    <message>
        <source>Day 8/</source>
        <translation>День 8/</translation>
    </message>
    <message>
        <source>Day 9/</source>
        <translation>День 9/</translation>
    </message>
    <message>
        <source>Day 10/</source>
        <translation>День 10/</translation>
    </message>
    <message>
        <source>Day 11/</source>
        <translation>День 11/</translation>
    </message>
    <message>
        <source>Day 12/</source>
        <translation>День 12/</translation>
    </message>
    <message>
        <source>Day 13/</source>
        <translation>День 13/</translation>
    </message>
    <message>
        <source>Day 14/</source>
        <translation>День 14/</translation>
    </message>
    <message>
        <source>Day 15/</source>
        <translation>День 15/</translation>
    </message>
    <message>
        <source>Day 16/</source>
        <translation>День 16/</translation>
    </message>
    <message>
        <source>Day 17/</source>
        <translation>День 17/</translation>
    </message>
    <message>
        <source>Day 18/</source>
        <translation>День 18/</translation>
    </message>
    <message>
        <source>Day 19/</source>
        <translation>День 19/</translation>
    </message>
    <message>
        <source>Day 20/</source>
        <translation>День 20/</translation>
    </message>
    <message>
        <source>Day 21/</source>
        <translation>День 21/</translation>
    </message>
    <message>
        <source>Day 22/</source>
        <translation>День 22/</translation>
    </message>
    <message>
        <source>Day 23/</source>
        <translation>День 23/</translation>
    </message>
    <message>
        <source>Day 24/</source>
        <translation>День 24/</translation>
    </message>
    <message>
        <source>Day 25/</source>
        <translation>День 25/</translation>
    </message>
    <message>
        <source>Day 26/</source>
        <translation>День 26/</translation>
    </message>
    <message>
        <source>Day 27/</source>
        <translation>День 27/</translation>
    </message>
    <message>
        <source>Day 28/</source>
        <translation>День 28/</translation>
    </message>
    <message>
        <source>Day 29/</source>
        <translation>День 29/</translation>
    </message>
    <message>
        <source>Day 30/</source>
        <translation>День 30/</translation>
    </message>
    <message>
        <source>Day 31/</source>
        <translation>День 31/</translation>
    </message>
    <message>
        <source>Mon/</source>
        <translation>Пн/</translation>
    </message>
    <message>
        <source>Tue/</source>
        <translation>Вт/</translation>
    </message>
    <message>
        <source>Wed/</source>
        <translation>Ср/</translation>
    </message>
    <message>
        <source>Thu/</source>
        <translation>Чт/</translation>
    </message>
    <message>
        <source>Fri/</source>
        <translation>Пт/</translation>
    </message>
    <message>
        <source>Sat/</source>
        <translation>Сб/</translation>
    </message>
    <message>
        <source>Sun/</source>
        <translation>Вс/</translation>
    </message>
    <message>
        <source>Even days/</source>
        <translation>Чётные дни/</translation>
    </message>
    <message>
        <source>Odd days/</source>
        <translation>Нечётные дни/</translation>
    </message>
    <message>
        <source>Every day/</source>
        <translation>Каждый день/</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>%1
is a folder, not a file</source>
        <translation>%1
это папка, а не файл</translation>
    </message>
    <message>
        <source>%1
is a named pipe, not a file</source>
        <translation>%1
это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>%1
is a device, not a file</source>
        <translation>%1
это устройство, а не файл</translation>
    </message>
    <message>
        <source>%1
is a socket, not a file</source>
        <translation>%1
это сокет, а не файл</translation>
    </message>
    <message>
        <source>%1
is not a regular file</source>
        <translation>%1
не является обычным файлом</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Открыть файл c настройками&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Открыть файл c настройками&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Переключить язык&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Переключить язык&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Записать настройки в модем&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>Аппаратное обеспечение:</translation>
    </message>
    <message>
        <source>Software:</source>
        <translation>Программное обеспечение:</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Service mode password:</source>
        <translation>Пароль
сервисного режима:</translation>
    </message>
    <message>
        <source>Time on modem:</source>
        <translation>Время модема:</translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization with PC</source>
        <translation>Синхронизация с ПК</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal strength:</source>
        <translation>Уровень сигнала:</translation>
    </message>
    <message>
        <source>0 (0%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator1:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>CSQ</source>
        <translation>CSQ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;При установленном CSD-соединении график уровня сигнала не работает.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSD connection established</source>
        <translation>Установлено CSD-соединение</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Очистить окно лога&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>ПОИСК</translation>
    </message>
    <message>
        <source>Update_software</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Download center</source>
        <translation>Центр загрузки</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>SIM 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Профиль оператора:</translation>
    </message>
    <message>
        <source>Without operator</source>
        <translation>Не выбран</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Роуминг</translation>
    </message>
    <message>
        <source>PIN-code:</source>
        <translation>PIN-код:</translation>
    </message>
    <message>
        <source>No PIN-code</source>
        <translation>Нет PIN-кода</translation>
    </message>
    <message>
        <source>Change PIN-code</source>
        <translation>Записать PIN-код</translation>
    </message>
    <message>
        <source>SIM 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main SIM card return interval, min</source>
        <translation>Возврат на главную SIM, мин</translation>
    </message>
    <message>
        <source>SIM card change interval, min</source>
        <translation>Смена SIM при ошибке, мин</translation>
    </message>
    <message>
        <source>Change SIM on GPIO:</source>
        <translation>Сменить SIM по GPIO:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>GPIO1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main SIM</source>
        <translation>Главная SIM</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Верхний SIM-лоток&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Нижний SIM-лоток&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Приоритет работы</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Режим работы сети:</translation>
    </message>
    <message>
        <source>2G preffered</source>
        <translation>2G предпочтительно</translation>
    </message>
    <message>
        <source>4G preffered</source>
        <translation>4G предпочтительно</translation>
    </message>
    <message>
        <source>2G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3G preffered</source>
        <translation>3G предпочтительно</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Phone group:</source>
        <translation>SMS при смене IP:</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Интерфейс:</translation>
    </message>
    <message>
        <source>Number of incoming clients:</source>
        <translation>Количество входящих клиентов:</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485+RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access settings:</source>
        <translation>Параметры доступа:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Monitoring TCP/IP connections:</source>
        <translation>Мониторинг TCP/IP соединений:</translation>
    </message>
    <message>
        <source>google.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter address</source>
        <translation>Введите адрес</translation>
    </message>
    <message>
        <source>8.8.8.8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection attempt interval, min</source>
        <translation>Интервал для повторной
попытки соединения, мин</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>These settings are not recommended to change.
Recommended time range: 30 to 100 minutes.</source>
        <translation>Эту настройку не рекомендуется менять.
Рекомендуемый диапазон времени: 30-100 мин.</translation>
    </message>
    <message>
        <source>Connection cheking interval, min</source>
        <translation>Интервал для проверки
соединения, мин</translation>
    </message>
    <message>
        <source>Disconnection interval for sending SMS, min</source>
        <translation>Интервал отсутствия соединения для передачи SMS, мин</translation>
    </message>
    <message>
        <source>Send SMS in case of disconnection</source>
        <translation>Передавать SMS при потере соединения</translation>
    </message>
    <message>
        <source>Phone group</source>
        <translation>Группа номеров</translation>
    </message>
    <message>
        <source>Enable keep alive</source>
        <translation>Включить keep alive</translation>
    </message>
    <message>
        <source>Keep alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter keep alive text</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>Period of sending keep alive, min:s:</source>
        <translation>Период отправки keep alive, мин:сек:</translation>
    </message>
    <message>
        <source>Keep alive text:</source>
        <translation>Keep alive текст:</translation>
    </message>
    <message>
        <source>Custom protocol</source>
        <translation>Мой протокол</translation>
    </message>
    <message>
        <source>Add custom identifier</source>
        <translation>Запрос на подключение
от модема</translation>
    </message>
    <message>
        <source>Enter ID text</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>Wait server&apos;s message</source>
        <translation>Запрос на подключение
от сервера</translation>
    </message>
    <message>
        <source>First send ID</source>
        <translation>Первым запрос от модема</translation>
    </message>
    <message>
        <source>First wait server&apos;s message</source>
        <translation>Первым запрос от сервера</translation>
    </message>
    <message>
        <source>ID send order:</source>
        <translation>Порядок отправки запросов:</translation>
    </message>
    <message>
        <source>Enter your string</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>Any string</source>
        <translation>Любая строка</translation>
    </message>
    <message>
        <source>Protocol Qel Collector</source>
        <translation>Протокол Qel Collector</translation>
    </message>
    <message>
        <source>1738</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for Qel protocol:</source>
        <translation>Пароль для Qel сервера:</translation>
    </message>
    <message>
        <source>GPIO 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>GND</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Uвх</translation>
    </message>
    <message>
        <source>Server 1</source>
        <translation>Соединение 1</translation>
    </message>
    <message>
        <source>Server 2</source>
        <translation>Соединение 2</translation>
    </message>
    <message>
        <source>Server 3</source>
        <translation>Соединение 3</translation>
    </message>
    <message>
        <source>Server 4</source>
        <translation>Соединение 4</translation>
    </message>
    <message>
        <source>Server 5</source>
        <translation>Соединение 5</translation>
    </message>
    <message>
        <source>Automatic status sending:</source>
        <translation>Автоматическая отправка состояния:</translation>
    </message>
    <message>
        <source>Min pulse width, ss:ms:</source>
        <translation>Мин. длительность импульса, cc:мс:</translation>
    </message>
    <message>
        <source>Log. 0</source>
        <translation>Логический 0</translation>
    </message>
    <message>
        <source>Log. 1</source>
        <translation>Логическая 1</translation>
    </message>
    <message>
        <source>State on
startup:</source>
        <translation>Состояние при
включении:</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Output type:</source>
        <translation>Тип выхода:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Status saving:</source>
        <translation>Сохранение
состояния:</translation>
    </message>
    <message>
        <source>Pulse width
(hh:mm:ss.ms):</source>
        <translation>Длина импульса
(чч:мм:сс.мс):</translation>
    </message>
    <message>
        <source>hh:mm:ss.zzz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SMS</source>
        <translation>Отправка SMS</translation>
    </message>
    <message>
        <source>SMS text:</source>
        <translation>SMS текст:</translation>
    </message>
    <message>
        <source>Enter SMS text</source>
        <translation>Введите SMS текст</translation>
    </message>
    <message>
        <source>Phone groups:</source>
        <translation>Группа номеров:</translation>
    </message>
    <message>
        <source>No function for input</source>
        <translation>Нет функции для входа</translation>
    </message>
    <message>
        <source>Pulse counter</source>
        <translation>Счетчик импульсов</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Command mode (by SMS)</source>
        <translation>Нет функции для выхода</translation>
    </message>
    <message>
        <source>Net state</source>
        <translation>Подключение к сети</translation>
    </message>
    <message>
        <source>Active SIM</source>
        <translation>Активная SIM-карта</translation>
    </message>
    <message>
        <source>SIM presence</source>
        <translation>Наличие SIM-карт</translation>
    </message>
    <message>
        <source>CSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity in the channel</source>
        <translation>Активность в канале</translation>
    </message>
    <message>
        <source>Module error signal</source>
        <translation>Отключение GSM-модуля</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:72; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Количество посчитанных импульсов.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET COUNTER</source>
        <translation>СБРОС СЧЕТЧИКА</translation>
    </message>
    <message>
        <source>Data absence time (ss.ms):</source>
        <translation>Время отсутствия данных (чч:мм:сс.мс):</translation>
    </message>
    <message>
        <source>On active front</source>
        <translation>По переднему фронту</translation>
    </message>
    <message>
        <source>On passive front</source>
        <translation>По заднему фронту</translation>
    </message>
    <message>
        <source>Any front</source>
        <translation>По любому фронту</translation>
    </message>
    <message>
        <source>Front trigger:</source>
        <translation>Фронт срабатывания:</translation>
    </message>
    <message>
        <source>Operating algorithm:</source>
        <translation>Алгоритм работы:</translation>
    </message>
    <message>
        <source>Pull up/down:</source>
        <translation>Подтяжка:</translation>
    </message>
    <message>
        <source>GPIO 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO 3 / ADC</source>
        <translation>GPIO 3 / АЦП</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>АЦП</translation>
    </message>
    <message>
        <source>Measurement period
(hh:mm:ss)</source>
        <translation>Период измерения
(чч:мм:сс)</translation>
    </message>
    <message>
        <source>Send period, count:</source>
        <translation>Кол-во измерений
для отправки:</translation>
    </message>
    <message>
        <source>Fixation step:</source>
        <translation>Шаг фиксации:</translation>
    </message>
    <message>
        <source>Voltage, mV</source>
        <translation>Напряжение, мВ</translation>
    </message>
    <message>
        <source>Current, mA</source>
        <translation>Ток, мА</translation>
    </message>
    <message>
        <source>Sending by period</source>
        <translation>Отправка по периоду</translation>
    </message>
    <message>
        <source>GPO 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Напряжение питания</translation>
    </message>
    <message>
        <source>7,5 V</source>
        <translation>7,5 В</translation>
    </message>
    <message>
        <source>Output voltage:</source>
        <translation>Выходное
напряжение:</translation>
    </message>
    <message>
        <source>DCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение к серверу</source>
        <translation>Выход из ждущего режима</translation>
    </message>
    <message>
        <source>Отключение от сервера</source>
        <translation>Вход в ждущий режим</translation>
    </message>
    <message>
        <source>WDT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти на SIM1</source>
        <translation>Перейти на SIM1</translation>
    </message>
    <message>
        <source>Перейти на SIM2</source>
        <translation>Перейти на SIM2</translation>
    </message>
    <message>
        <source>Connect Client 1</source>
        <translation>Подключение Клиент 1</translation>
    </message>
    <message>
        <source>Connect Client 2</source>
        <translation>Подключение Клиент 2</translation>
    </message>
    <message>
        <source>Connect Client 3</source>
        <translation>Подключение Клиент 3</translation>
    </message>
    <message>
        <source>Connect Client 4</source>
        <translation>Подключение Клиент 4</translation>
    </message>
    <message>
        <source>Connect Client 5</source>
        <translation>Подключение Клиент 5</translation>
    </message>
    <message>
        <source>Open Server</source>
        <translation>Запуск Сервера</translation>
    </message>
    <message>
        <source>Disconnect Client 1</source>
        <translation>Отключение Клиент 1</translation>
    </message>
    <message>
        <source>Disconnect Client 2</source>
        <translation>Отключение Клиент 2</translation>
    </message>
    <message>
        <source>Disconnect Client 3</source>
        <translation>Отключение Клиент 3</translation>
    </message>
    <message>
        <source>Disconnect Client 4</source>
        <translation>Отключение Клиент 4</translation>
    </message>
    <message>
        <source>Disconnect Client 5</source>
        <translation>Отключение Клиент 5</translation>
    </message>
    <message>
        <source>Close Server</source>
        <translation>Остановка Сервера</translation>
    </message>
    <message>
        <source>Перезагрузка модема</source>
        <translation>Перезагрузка модема</translation>
    </message>
    <message>
        <source>Уст. GPIO1 в &quot;1&quot;</source>
        <translation>Уст. GPIO1 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO1 в &quot;0&quot;</source>
        <translation>Уст. GPIO1 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO2 в &quot;1&quot;</source>
        <translation>Уст. GPIO2 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO2 в &quot;0&quot;</source>
        <translation>Уст. GPIO2 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO3 в &quot;1&quot;</source>
        <translation>Уст. GPIO3 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO3 в &quot;0&quot;</source>
        <translation>Уст. GPIO3 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO4 в &quot;1&quot;</source>
        <translation>Уст. GPO4 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Уст. GPIO4 в &quot;0&quot;</source>
        <translation>Уст. GPO4 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Wake up</source>
        <translation>Выход из спящего режима</translation>
    </message>
    <message>
        <source>Go to sleep</source>
        <translation>Вход в спящий режим</translation>
    </message>
    <message>
        <source>Every day/23:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Удалить событие&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Настройки расписания&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Удалить событие.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Server</source>
        <translation>Отключение от сервера</translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events group</source>
        <translation>Группа событий</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Порядковый номер события&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture time, ms:</source>
        <translation>Время захвата порта, мс:</translation>
    </message>
    <message>
        <source>Packet limit, bytes:</source>
        <translation>Ограничение пакета, байт:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Четность:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>even</source>
        <translation>четный</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>нечетный</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>56000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Стоп биты:</translation>
    </message>
    <message>
        <source>Modbus RTU/TCP converter:</source>
        <translation>Modbus RTU/TCP конвертер:</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Параллельный режим</translation>
    </message>
    <message>
        <source>232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cts/rts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware flow control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>Тел. номер</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Groups of phone numbers</source>
        <translation>Группы номеров</translation>
    </message>
    <message>
        <source>Enter note</source>
        <translation>Введите заметку</translation>
    </message>
    <message>
        <source>Enter phone number</source>
        <translation>Введите номер</translation>
    </message>
    <message>
        <source>Any phone number</source>
        <translation>Любой телефонный номер</translation>
    </message>
    <message>
        <source>Add SMS counter</source>
        <translation>Добавить счетчик SMS</translation>
    </message>
    <message>
        <source>Incoming SMS</source>
        <translation>Входящие SMS</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Добавить время</translation>
    </message>
    <message>
        <source>SMS header:</source>
        <translation>Заголовок SMS:</translation>
    </message>
    <message>
        <source>ORV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter SMS header</source>
        <translation>Введите SMS заголовок</translation>
    </message>
    <message>
        <source>SMS resending timeout, min:</source>
        <translation>Повторная отправка SMS, мин:</translation>
    </message>
    <message>
        <source>SMS counter value:</source>
        <translation>Счетчик SMS:</translation>
    </message>
    <message>
        <source>SMS password:</source>
        <translation>Пароль для SMS:</translation>
    </message>
    <message>
        <source>Enter SMS password</source>
        <translation>Введите пароль для SMS</translation>
    </message>
    <message>
        <source>Add extension
for GPIO event</source>
        <translation>Добавить фронт
срабатывания по GPIO</translation>
    </message>
    <message>
        <source>Outgoing SMS</source>
        <translation>Исходящие SMS</translation>
    </message>
    <message>
        <source>On/off wait mode</source>
        <translation>Вкл/выкл ждущий режим</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Switch to wait mode on&lt;/p&gt;&lt;p&gt;date absence interval, min:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Переход  в ждущий режим&lt;/p&gt;&lt;p&gt;по  отсутствию данных, мин:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch to wait mode on codeword:</source>
        <translation>Кодовое слово:</translation>
    </message>
    <message>
        <source>Enter codeword</source>
        <translation>Введите кодовое слово</translation>
    </message>
    <message>
        <source>Connection 1</source>
        <translation>Клиент 1</translation>
    </message>
    <message>
        <source>Switch on wait
mode on phone call</source>
        <translation>Переход в ждущий
режим по звонку</translation>
    </message>
    <message>
        <source>Network operating period, hh:min:</source>
        <translation>Длительность работы
в сети, чч:мм:</translation>
    </message>
    <message>
        <source>Exit wait mode
on phone call</source>
        <translation>Выход из ждущего
режима по звонку</translation>
    </message>
    <message>
        <source>Exit wait mode period, hh:min:</source>
        <translation>Выход из ждущего режима
по периоду, чч:мм:</translation>
    </message>
    <message>
        <source>In/out wait mode on GPIO</source>
        <translation>Вход/выход из ждущего режима по GPIO</translation>
    </message>
    <message>
        <source>Switch on wait mode when power is applied</source>
        <translation>Переход в ждущий режим при подаче питания</translation>
    </message>
    <message>
        <source>Connection 2</source>
        <translation>Клиент 2</translation>
    </message>
    <message>
        <source>Connection 3</source>
        <translation>Клиент 3</translation>
    </message>
    <message>
        <source>Connection 4</source>
        <translation>Клиент 4</translation>
    </message>
    <message>
        <source>Connection 5</source>
        <translation>Клиент 5</translation>
    </message>
    <message>
        <source>Phone group for reboot:</source>
        <translation>Группа номеров для перезагрузки:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:17px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Перезагружать модем каждые N часов&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer reset interval, h:</source>
        <translation>Период перезагрузки, ч:</translation>
    </message>
    <message>
        <source>Work modes</source>
        <translation>Режимы работы</translation>
    </message>
    <message>
        <source>Interface converter USB-to-COM</source>
        <translation>Конвертер интерфейсов USB-to-COM</translation>
    </message>
    <message>
        <source>ACTIVATE</source>
        <translation>АКТИВИРОВАТЬ</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External power supply monitoring</source>
        <translation>Контроль внешнего питания</translation>
    </message>
    <message>
        <source>Leader byte</source>
        <translation>Лидер-байт</translation>
    </message>
    <message>
        <source>Leader byte value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Leader byte delay, ms:</source>
        <translation>Задержка, мс:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>1.3.0926.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04.09.2018</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts and support</source>
        <translation>Контакты и поддержка</translation>
    </message>
    <message>
        <source>You can independently find answers to your questions in the knowledge base, or contact
technical support.</source>
        <translation>В базе знаний вы можете самостоятельно найти ответы на вопросы или
обратиться в службу технической поддержки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>All documentation, drivers and software are available in the download center.</source>
        <translation>В центре загрузки доступны документация, драйвера и ПО</translation>
    </message>
    <message>
        <source>Instructions for using this program.</source>
        <translation>Инструкция по использованию этой программы</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>Протоколы</translation>
    </message>
    <message>
        <source>Connect control</source>
        <translation>Контроль связи</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>Тел. номера</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>Интерфейсы</translation>
    </message>
    <message>
        <source>Wait mode</source>
        <translation>Ждущий режим</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>UPDATE APP</source>
        <translation>ОБНОВИТЬ ПРИЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Additional settings</source>
        <translation>Доп. настройки</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Установить настройки по умолчанию&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Установить настройки по умолчанию&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Вкл/выкл всплывающие подсказки&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13px;&quot;&gt;Вкл/выкл всплывающие подсказки&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>App extra settings</source>
        <translation>Настройки приложения</translation>
    </message>
    <message>
        <source>Changing language...</source>
        <translation>Смена языка...</translation>
    </message>
    <message>
        <source>Password for Qel Server
 is incorrect</source>
        <translation>Пароль для Qel сервера
меньше 4 символов</translation>
    </message>
    <message>
        <source>Password for SMS
 is incorrect</source>
        <translation>Пароль для SMS
 меньше 4 символов</translation>
    </message>
    <message>
        <source>Service mode password
 is incorrect</source>
        <translation>Пароль сервисного режима
меньше 4 символов</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Read settings from modem</source>
        <translation>Считать настройки с модема</translation>
    </message>
    <message>
        <source>Write settings to modem</source>
        <translation>Записать настройки в модем</translation>
    </message>
    <message>
        <source>Read settings from modem
(Modem is not connected)</source>
        <translation>Считать настройки с модема
(Модем не подключен)</translation>
    </message>
    <message>
        <source>Write settings to modem
(Modem is not connected)</source>
        <translation>Записать настройки в модем
(Модем не подключен)</translation>
    </message>
    <message>
        <source>WARNING:
Wrong service mode password</source>
        <translation>ВНИМАНИЕ:
Введен неверный пароль</translation>
    </message>
    <message>
        <source>Sleep mode settings unpaired.
Go to event settings?</source>
        <translation>События спящего режима
настроены не парно.
Вернуться к настройке событий?</translation>
    </message>
    <message>
        <source>To make the event work,
configure %1 to out.</source>
        <translation>Чтобы событие сработало, 
настройте %1 на выход.</translation>
    </message>
    <message>
        <source>Equal time for opposing events.
Configure the correct time.</source>
        <translation>Укажите разное время 
для событий спящего режима.</translation>
    </message>
    <message>
        <source>You need to configure
wakeup.</source>
        <translation>Настройте выход
из спящего режима.</translation>
    </message>
    <message>
        <source>TVL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Software were successfully written</source>
        <translation>Прошивка успешно загружена</translation>
    </message>
    <message>
        <source>Error writing software</source>
        <translation>Ошибка загрузки прошивки</translation>
    </message>
    <message>
        <source>Device software was successfully updated
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating device software
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open software file</source>
        <translation>Открыть файл прошивки</translation>
    </message>
    <message>
        <source>Uploading software...</source>
        <translation>Загрузка прошивки...</translation>
    </message>
    <message>
        <source>Error reading settings
No answer from device</source>
        <translation>Ошибка чтения настроек.
Нет ответа от модема</translation>
    </message>
    <message>
        <source>Start updating device software
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To update, click this button&#xd;
and select the file path.&#xd;
Firmware Version:</source>
        <translation>Для обновления ПО на модеме
нажмите эту кнопку 
и выберите файл прошивки 
с расширением .BIN.

Актуальные версии прошивок:</translation>
    </message>
    <message>
        <source>Information about the modem.&#xd;
Send a log to the technical &#xd;
support service:</source>
        <translation>Отладочная информация 
о работе модема (лог).

При возникновении 
неполадок отправьте лог 
в службу технической 
поддержки:</translation>
    </message>
    <message>
        <source>Select log file</source>
        <translation>Выбрать лог файл</translation>
    </message>
    <message>
        <source>The file cannot be opened for writing.
Choose another file.</source>
        <translation>Не удалось открыть файл для записи.
Выберите другой файл.</translation>
    </message>
    <message>
        <source>Reading logs</source>
        <translation>Чтение логов</translation>
    </message>
    <message>
        <source>Reading logs...</source>
        <translation>Чтение логов...</translation>
    </message>
    <message>
        <source>Error reading logs
No answer from device</source>
        <translation>Ошибка чтения лога
Устройство не отвечает</translation>
    </message>
    <message>
        <source>Logs were successfully read</source>
        <translation>Логи были успешно считаны</translation>
    </message>
    <message>
        <source>Logs were read, but their format
is not recognised</source>
        <translation>Логи считаны, но их формат
не распознан</translation>
    </message>
    <message>
        <source>Logs were read, but not converted:
the raw copy cannot be saved</source>
        <translation>Логи считаны, но не преобразованы:
не удалось сохранить копию</translation>
    </message>
    <message>
        <source>Logs were read, but not converted:
the event table cannot be read</source>
        <translation>Логи считаны, но не преобразованы:
не удалось прочитать таблицу событий</translation>
    </message>
    <message>
        <source>Logs were read, but not converted:
the file cannot be written</source>
        <translation>Логи считаны, но не преобразованы:
не удалось записать файл</translation>
    </message>
    <message>
        <source>Error reading logs
The modem refused the request</source>
        <translation>Ошибка чтения лога
Модем отклонил запрос</translation>
    </message>
    <message>
        <source>Error reading logs
The file cannot be written</source>
        <translation>Ошибка чтения лога
Не удалось записать файл</translation>
    </message>
    <message>
        <source>Time, s</source>
        <translation>Время, сек</translation>
    </message>
    <message>
        <source>CSD connection established
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for external supply voltage...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM tray 1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM tray 2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM 1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM 2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error(^ORV_CSQ:)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>String not found</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>The modem software is not
supported by this version
of Tarvelo. Update the
modem software or use the
appropriate version
of Tarvelo</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:18px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Номер версии встроенного ПО &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;модема ниже версии &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo. Для &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;продолжения работы с &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;модемом, пожалуйста, &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;обновите ему прошивку. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Новые версии встроенного ПО &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;можно найти в &lt;a href=&quot;https://www.tarvelo.example/download-center/&quot;&gt;центре загрузок&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The modem software is not
supported by this version
of Tarvelo. Update
Tarvelo</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:18px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Номер версии встроенного ПО &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;модема выше версии &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo. Для&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;продолжения работы с&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;модемом, пожалуйста,&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;обновите программу &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;Tarvelo. Новые версии&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;программ можно найти &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:18px;&quot;&gt;в &lt;a href=&quot;https://www.tarvelo.example/download-center/&quot;&gt;центре загрузок&lt;/a&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>A new version of the software
was found. Do you want to update?</source>
        <translation>Найдена новая версия прошивки
модема. Выполнить обновление?</translation>
    </message>
    <message>
        <source>Reading settings...</source>
        <translation>Чтение настроек...</translation>
    </message>
    <message>
        <source>Two or more identical
phone numbers are entered</source>
        <translation>Введено два или более
одинаковых тел. номеров</translation>
    </message>
    <message>
        <source>Start reading settings
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>Do you want to set
default settings?</source>
        <translation>Выставить настройки
по умолчанию?</translation>
    </message>
    <message>
        <source>The default settings are set</source>
        <translation>Выставлены настройки
по умолчанию</translation>
    </message>
    <message>
        <source>The update cannot be started:
update.ini was not written</source>
        <translation>Обновление не удалось начать:
файл update.ini не записан</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл с настройками</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>The settings were not saved to
%1:
%2</source>
        <translation>Настройки не сохранены в
%1:
%2</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл c настройками</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>The file
%1
was written by the earlier program
and was read in its code page</source>
        <translation>Файл
%1
записан прежней программой
и прочитан в её кодировке</translation>
    </message>
    <message>
        <source>The file
%1
cannot be read:
%2</source>
        <translation>Не удалось прочитать файл
%1:
%2</translation>
    </message>
    <message>
        <source>The file
%1
is too large to be
a settings file</source>
        <translation>Файл
%1
слишком велик
для файла настроек</translation>
    </message>
    <message>
        <source>The file
%1
is not a settings file</source>
        <translation>Файл
%1
не является файлом настроек</translation>
    </message>
    <message>
        <source>The settings file
%1
breaks off before its end</source>
        <translation>Файл настроек
%1
обрывается раньше конца</translation>
    </message>
    <message>
        <source>The settings file
%1
is damaged at record %2</source>
        <translation>Файл настроек
%1
повреждён в записи %2</translation>
    </message>
    <message>
        <source>The operator profile is not configured.
Go to operator selection?</source>
        <translation>Профиль оператора не настроен.
Перейти к выбору оператора?</translation>
    </message>
    <message>
        <source>PIN must be at least
4 characters</source>
        <translation>PIN-код должен быть не менее
4-х символов</translation>
    </message>
    <message>
        <source>Counter reset</source>
        <translation>Сброс счётчика</translation>
    </message>
    <message>
        <source>Counter will be reset after writing
the settings to modem</source>
        <translation>Счётчик будет сброшен после
записи настроек в модем</translation>
    </message>
    <message>
        <source>Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn off the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>Параллельный режим работы интерфейсов. 
Чтобы выбрать только один интерфейс для обмена данными (RS232 или RS485), выключите настройку &quot;Параллельный режим&quot; во вкладке &quot;Интерфейсы&quot;</translation>
    </message>
    <message>
        <source>To work with RS232 or RS485 at the same time, go to the &lt;b&gt;Interfaces&lt;/b&gt; tab and turn on the &lt;b&gt;&quot;Parallel mode&quot;&lt;/b&gt; setting</source>
        <translation>Для работы с RS232 и RS485 в параллельном режиме включите настройку &quot;Параллельный режим&quot; во вкладке &quot;Интерфейсы&quot;</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Чтение настроек</translation>
    </message>
    <message>
        <source>Error reading settings
The settings cannot be stored:
set_file.ini was not written</source>
        <translation>Ошибка чтения настроек
Настройки не удалось сохранить:
файл set_file.ini не записан</translation>
    </message>
    <message>
        <source>Settings are read with errors
(number of errors: %1).
Error information is in the
LOG section.</source>
        <translation>Настройки считаны с ошибками
(количество ошибок: %1).
Информация об ошибках находится
в разделе LOG.</translation>
    </message>
    <message>
        <source>Settings were successfully read</source>
        <translation>Настройки успешно считаны</translation>
    </message>
    <message>
        <source>Error reading settings
The modem was disconnected</source>
        <translation>Ошибка чтения настроек.
Модем был отключён</translation>
    </message>
    <message>
        <source>Writing settings...</source>
        <translation>Запись настроек...</translation>
    </message>
    <message>
        <source>Settings were successfully saved</source>
        <translation>Настройки успешно сохранены</translation>
    </message>
    <message>
        <source>The configuration file is successfully
loaded into the program</source>
        <translation>Файл с настройками успешно
загружен в программу</translation>
    </message>
    <message>
        <source>Unsupported version of the set
file. Errors may occurred</source>
        <translation>Неподдерживаемая версия файла
настроек. Возможны ошибки</translation>
    </message>
    <message>
        <source>You save the file to
the system directory.
Change file path?</source>
        <translation>Не рекомендуется сохранять
файлы в системные папки.
Хотите изменить путь к файлу?</translation>
    </message>
    <message>
        <source>Error switching mode</source>
        <translation>Ошибка переключения
режима работы</translation>
    </message>
    <message>
        <source>Start writing settings
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing settings
Wrong service mode password</source>
        <translation>Ошибка записи настроек.
Неверный пароль сервисного режима</translation>
    </message>
    <message>
        <source>Error writing settings
Control character in the setting
%1: %2</source>
        <translation>Ошибка записи настроек.
Управляющий символ в настройке
%1: %2</translation>
    </message>
    <message>
        <source>Error writing settings
The settings could not be stored in
%1</source>
        <translation>Ошибка записи настроек.
Не удалось сохранить настройки в
%1</translation>
    </message>
    <message>
        <source>Error writing settings
No answer from device</source>
        <translation>Ошибка записи настроек.
Нет ответа от модема</translation>
    </message>
    <message>
        <source>Writing settings</source>
        <translation>Запись настроек</translation>
    </message>
    <message>
        <source>Settings were successfully written</source>
        <translation>Настройки успешно записаны</translation>
    </message>
    <message>
        <source>Settings are written with errors
(number of errors: %1).
Error information is in the
LOG section.</source>
        <translation>Настройки записаны с ошибками
(количество ошибок: %1).
Информация об ошибках находится
в разделе LOG.</translation>
    </message>
    <message>
        <source>MTS</source>
        <translation>МТС</translation>
    </message>
    <message>
        <source>Megafon</source>
        <translation>Мегафон</translation>
    </message>
    <message>
        <source>Yota</source>
        <translation>Yota</translation>
    </message>
    <message>
        <source>Tele2</source>
        <translation>Теле2</translation>
    </message>
    <message>
        <source>SkyLink</source>
        <translation>Скайлинк</translation>
    </message>
    <message>
        <source>Rostelecom</source>
        <translation>Ростелеком</translation>
    </message>
    <message>
        <source>Beeline</source>
        <translation>Билайн</translation>
    </message>
    <message>
        <source>Set GPIO1 to &quot;1&quot;</source>
        <translation>Уст. GPIO1 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPIO1 to &quot;0&quot;</source>
        <translation>Уст. GPIO1 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set GPIO2 to &quot;1&quot;</source>
        <translation>Уст. GPIO2 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPIO2 to &quot;0&quot;</source>
        <translation>Уст. GPIO2 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set GPIO3 to &quot;1&quot;</source>
        <translation>Уст. GPIO3 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPIO3 to &quot;0&quot;</source>
        <translation>Уст. GPIO3 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set GPO4 to &quot;1&quot;</source>
        <translation>Уст. GPO4 в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set GPO4 to &quot;0&quot;</source>
        <translation>Уст. GPO4 в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set DCD to &quot;1&quot;</source>
        <translation>Уст. DCD в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set DCD to &quot;0&quot;</source>
        <translation>Уст. DCD в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set DSR to &quot;1&quot;</source>
        <translation>Уст. DSR в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set DSR to &quot;0&quot;</source>
        <translation>Уст. DSR в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set CTS to &quot;1&quot;</source>
        <translation>Уст. CTS в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set CTS to &quot;0&quot;</source>
        <translation>Уст. CTS в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Set RING to &quot;1&quot;</source>
        <translation>Уст. RING в &quot;1&quot;</translation>
    </message>
    <message>
        <source>Set RING to &quot;0&quot;</source>
        <translation>Уст. RING в &quot;0&quot;</translation>
    </message>
    <message>
        <source>Server connect</source>
        <translation>Подключение к серверу</translation>
    </message>
    <message>
        <source>Server disconnect</source>
        <translation>Отключение от сервера</translation>
    </message>
</context>
<context>
    <name>ServerAccessSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Without identifier</source>
        <translation>Без проверки</translation>
    </message>
    <message>
        <source>IP validation</source>
        <translation>Проверка по IP</translation>
    </message>
    <message>
        <source>Password validation</source>
        <translation>Проверка по паролю</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Вкл/выкл</translation>
    </message>
    <message>
        <source>Enter IP</source>
        <translation>Введите IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Access settings</source>
        <translation>Параметры доступа</translation>
    </message>
    <message>
        <source>The IP address of connection %1
is incomplete</source>
        <translation>IP-адрес соединения %1
введён не полностью</translation>
    </message>
</context>
<context>
    <name>ServiceModeAccess</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER PASSWORD</source>
        <translation>ВВЕДИТЕ ПАРОЛЬ</translation>
    </message>
    <message>
        <source>Enter service mode password</source>
        <translation>Введите пароль сервисного режима</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Сервисный режим</translation>
    </message>
</context>
<context>
    <name>TarveloSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Reduce window</source>
        <translation>Уменьшить окно</translation>
    </message>
</context>
<context>
    <name>TranslucentWindow</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateInfoWindow</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1.2.1234.5:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;- Implemented algorithm for software&lt;/p&gt;&lt;p&gt;support&lt;/p&gt;&lt;p&gt;- Added modem operation mode as&lt;/p&gt;&lt;p&gt;interface converter&lt;/p&gt;&lt;p&gt;- Added setting of network mode&lt;/p&gt;&lt;p&gt;- Updated translation files&lt;/p&gt;&lt;p&gt;- Fixed bugs&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Change list</source>
        <translation>Список изменений</translation>
    </message>
</context>
<context>
    <name>WaitWindow</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Выполнение...</translation>
    </message>
    <message>
        <source>Reading settings...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
