// The server's text journals: the periodic journal (one file per day or per month, named by
// its period, in the folder of its pattern), its variant that hands yesterday's file to the
// statistics, and the exception journal registered as the application's IJournalException.
// Journals never raise to their callers: a line that cannot be written is lost.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "core/base/CustomJournal.h"
#include "core/base/Horodatage.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {

// Line formats: 0 the text alone, 1 with "dd/mm/yyyy hh:nn:ss:zzz : ", 2 with
// "dd/mm/yyyy hh:nn:ss : ".
enum TypeFormatLigneJournal : uint8_t { fljSimple = 0, fljHorodate = 1, fljDateHeure = 2 };

class TJournalHttpPeriodiqueSimple : public TCustomJournal {
public:
  // APattern: "<folder>/*.log" (or "<folder>/.log"): the files are "<folder>/yyyy-mm-dd.log"
  // for a daily journal, "<folder>/yyyy-mm.log" for a monthly one. Starts inactive.
  TJournalHttpPeriodiqueSimple(std::string ANom, const std::string& APattern, TypeFormatLigneJournal AFormat,
                               bool AQuotidien, bool ASignalerActivation, uint32_t ATailleMaxMo,
                               bool ADrapeauAdministration, std::string ATexteActivation);

  void EcrireLigne(std::string_view ATexte) { Tracer(ATexte); }
  std::string GetTypeContenu() override { return "text/plain"; }
  std::string GetNomFichierCourant() override { return NomFichierDe(Maintenant()); }
  // With the reports on, a real change writes "Trace activée" or "Trace désactivée" and the
  // report text.
  void SetActif(bool AActif) override;

  std::string NomFichierDe(TDateTime AMoment) const;

protected:
  void EcrireTrace(std::string_view ATexte) override;

private:
  std::string FDossier;
  std::string FExtension;
  TypeFormatLigneJournal FFormat;
  bool FQuotidien;
  bool FSignalerActivation;
  std::string FTexteActivation;
};

class TJournalHttpPeriodiqueSimpleStats : public TJournalHttpPeriodiqueSimple {
public:
  TJournalHttpPeriodiqueSimpleStats(std::string ANom, const std::string& APattern, TypeFormatLigneJournal AFormat,
                                    bool AQuotidien, bool ASignalerActivation, uint32_t ATailleMaxMo,
                                    bool ADrapeauAdministration, std::string ATexteActivation,
                                    std::string ANomStatistiques);
  // Yesterday's file (now minus one day).
  std::string FichiersStatistiques() { return NomFichierDe(Maintenant() - 1); }
  const std::string& NomStatistiques() const { return FNomStatistiques; }

private:
  std::string FNomStatistiques;
};

// Monthly files "JournalExceptions/yyyy-mm.log" of the journals folder, 5 MiB at most in all,
// one stamped line per exception: "[context][class][address] message". A C++ exception
// carries no faulting address: that field stays empty. An exception that carries a result
// with a text is written as that text and " (Détail : " its sub-results separated by blanks
// ")".
class TJournalException : public TAvecInterfaces<TObjetInterfacable, IJournalException> {
public:
  // ADossierJournaux: the server's journals folder.
  explicit TJournalException(const std::string& ADossierJournaux);
  ~TJournalException() override;

  void JournaliserException(const std::exception& AException, const std::string& AContexte) override;
  void Journaliser(const std::string& AContexte, const std::string& AMessage) override;

  TJournalHttpPeriodiqueSimple& Journal() { return *FJournal; }

private:
  TRef<TJournalHttpPeriodiqueSimple> FJournal;
};

// The message of an exception as the journals write it (see TJournalException).
std::string MessageExceptionJournal(const std::exception& AException);

}  // namespace qv
