// The result of an operation applied to an array of articles: how many succeeded, which
// article numbers failed or were cancelled, and the results of the failures. It travels to
// the client with the numbers turned into idents of the articles' table.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Liste.h"
#include "core/serialisation/Resultat.h"

namespace qv {

// What the caller of an array operation wants done with a failing element.
QV_ENUMERATION(TypeOptionOperationTableau,
               OOT_AnnulerSiErreur,                // the first error is raised
               OOT_ContinuerSiErreur,              // errors are collected, the others go on
               OOT_ContinuerSiErreurRetourSucces)  // the same, and the result is always returned

// What an array result needs of the client/server table of its articles.
struct ITableOperationTableau {
  virtual ~ITableOperationTableau() = default;
  // The name of the table's stored form, which the reader's context resolves.
  virtual std::string NomPersistance() = 0;
  // 0 for a number without ident.
  virtual uint32_t IdentDeNumero(uint32_t ANumero) = 0;
  // 0 for 0; EExceptionArticleInexistant for a number without ident.
  virtual uint32_t IdentDeNumeroExistant(uint32_t ANumero) = 0;
  // 0 for 0; EExceptionArticleInexistant for an ident the table does not hold.
  virtual uint32_t NumeroDeIdentExistant(uint32_t AIdent) = 0;
};

struct IResultatOperationTableau : IResultat {
  QV_INTERFACE("{936599E3-72BD-4AD9-BECD-C4E00036497F}");
  virtual int32_t NbSucces() = 0;
  virtual std::vector<uint32_t> GetNumerosEnEchec() = 0;
  virtual std::vector<uint32_t> GetNumerosAnnules() = 0;
  virtual int32_t NbEchecs() = 0;
};

struct IEditionResultatOperationTableau : IInterface {
  QV_INTERFACE("{FB5F824E-473C-45BC-8232-07B779DB1D13}");
  // Always true: an exception without result is recorded as an error with its message.
  virtual bool AjouterException(const std::exception& AException, uint32_t ANumero, TypeOptionOperationTableau AOption) = 0;
  // False, and nothing recorded, for an exception that carries no result.
  virtual bool AjouterExceptionAvecResultat(const std::exception& AException, uint32_t ANumero,
                                            TypeOptionOperationTableau AOption) = 0;
  // True when the element counts as a success; with OOT_AnnulerSiErreur an error raises.
  virtual bool AjouterResultatElement(TRef<IResultat> AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption) = 0;
  // The result to hand back: nil when nothing is worth saying, unless the option asks.
  virtual TRef<IResultat> GetResultat(TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterSucces(const std::vector<uint32_t>& ANumeros) = 0;
  virtual void AjouterEchec(uint32_t ANumero) = 0;
  virtual void AjouterAnnulation(uint32_t ANumero) = 0;
  virtual void AjouterResultat(TRef<IResultat> AResultat) = 0;
  virtual void SetToleranceIdentsAbsents(bool ATolerance) = 0;
  virtual void SetTable(ITableOperationTableau* ATable) = 0;
};

class TResultatOperationTableau
    : public TAvecInterfaces<TResultat, IResultatOperationTableau, IEditionResultatOperationTableau> {
  QV_CLASSE_SERIALISABLE(TResultatOperationTableau, TResultat)
  explicit TResultatOperationTableau(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}

  // IResultat, as both branches see it.
  std::string GetMessage() override { return TResultat::GetMessage(); }
  bool EstUneErreur() override { return NbEchecs() > 0; }
  bool EstUneAnnulation() override;
  int32_t NbResultats() override { return TResultat::NbResultats(); }
  IResultats GetResultats() override { return TResultat::GetResultats(); }
  IResultats GetTousLesResultats() override { return TResultat::GetTousLesResultats(); }
  Exception* CreerException() override { return TResultat::CreerException(); }
  void AjouterResultat(TRef<IResultat> AResultat) override { TResultat::AjouterResultat(std::move(AResultat)); }
  void AjouterDans(TRef<IResultat> AResultat) override { TResultat::AjouterDans(std::move(AResultat)); }

  int32_t NbSucces() override { return FNbSucces; }
  std::vector<uint32_t> GetNumerosEnEchec() override { return FNumerosEnEchec; }
  std::vector<uint32_t> GetNumerosAnnules() override { return FNumerosAnnules; }
  int32_t NbEchecs() override { return static_cast<int32_t>(FNumerosEnEchec.size()); }

  bool AjouterException(const std::exception& AException, uint32_t ANumero, TypeOptionOperationTableau AOption) override;
  bool AjouterExceptionAvecResultat(const std::exception& AException, uint32_t ANumero,
                                    TypeOptionOperationTableau AOption) override;
  bool AjouterResultatElement(TRef<IResultat> AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> GetResultat(TypeOptionOperationTableau AOption) override;
  void AjouterSucces(const std::vector<uint32_t>& ANumeros) override { FNbSucces += static_cast<int32_t>(ANumeros.size()); }
  void AjouterEchec(uint32_t ANumero) override { FNumerosEnEchec.push_back(ANumero); }
  void AjouterAnnulation(uint32_t ANumero) override { FNumerosAnnules.push_back(ANumero); }
  void SetToleranceIdentsAbsents(bool ATolerance) override { FToleranceIdentsAbsents = ATolerance; }
  void SetTable(ITableOperationTableau* ATable) override { FTable = ATable; }

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The table is found by name in the formatter's context, as an ITableOperationTableau.
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  int32_t FNbSucces = 0;
  std::vector<uint32_t> FNumerosEnEchec;
  std::vector<uint32_t> FNumerosAnnules;
  ITableOperationTableau* FTable = nullptr;  // not owned
  bool FToleranceIdentsAbsents = false;
};

}  // namespace qv
