/* Writes report_xlsxwriter.xlsx, the same report template as make_openpyxl.py, with
 * libxlsxwriter; the mean's placeholder is a rich string whose runs split it ("[SERIES." and a
 * bold "F-MAX.MEAN]").
 * Build and run: cc make_xlsxwriter.c -lxlsxwriter -o make_xlsxwriter && ./make_xlsxwriter out.xlsx */
#include <xlsxwriter.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    lxw_workbook* wb = workbook_new(argv[1]);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Report");
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    worksheet_write_string(ws, 0, 0, "Report", NULL);
    worksheet_write_number(ws, 0, 1, 42, NULL);
    worksheet_write_string(ws, 2, 0, "Name", NULL);
    worksheet_write_string(ws, 2, 1, "F-MAX", NULL);
    worksheet_write_string(ws, 3, 0, "[SERIES.NAME.#]", NULL);
    worksheet_write_string(ws, 3, 1, "[SERIES.F-MAX.#]", bold);
    worksheet_write_string(ws, 3, 2, "plain #", NULL);
    worksheet_set_row(ws, 3, 30, NULL);
    worksheet_write_string(ws, 4, 0, "Mean", NULL);
    lxw_rich_string_tuple first = {.format = NULL, .string = "[SERIES."};
    lxw_rich_string_tuple second = {.format = bold, .string = "F-MAX.MEAN]"};
    lxw_rich_string_tuple* runs[] = {&first, &second, NULL};
    worksheet_write_rich_string(ws, 4, 1, runs, NULL);
    worksheet_merge_range(ws, 6, 0, 6, 1, "merged below", NULL);
    worksheet_write_string(ws, 7, 0, "[PIC]", NULL);
    worksheet_write_string(ws, 9, 0, "[series.name.#]", NULL);
    worksheet_write_number(ws, 10, 0, 7, NULL);
    worksheet_write_string(ws, 11, 0, "[GENERAL.DATE]", NULL);
    worksheet_write_string(ws, 12, 0, "Force [N]", NULL);
    lxw_worksheet* ws2 = workbook_add_worksheet(wb, "Second");
    worksheet_write_string(ws2, 0, 0, "[SERIES.NAME.#]", NULL);
    return workbook_close(wb) == LXW_NO_ERROR ? 0 : 1;
}
