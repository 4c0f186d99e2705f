// What a session's permanent extensions say of the client behind it: the server itself, a
// desktop program of the product, a web-space user or an API caller. Each object is made
// once by the session manager and never changes.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/ObjetInterfacable.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/Version.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

struct IInformationsSessionApplicative : IInterface {
  QV_INTERFACE("{76A9EDBD-EE28-45B0-A161-A154380EED4D}");
  virtual TypeProduitVexorSystemes GenreProduit() = 0;
  virtual TypeGenreApplicationVexor GenreApplication() = 0;
  virtual TypeVersion Version() = 0;
};

struct IInformationsSessionClientExecutable : IInterface {
  QV_INTERFACE("{A0C68666-248B-4A29-BFD0-222A243F4864}");
  virtual TypeProduitVexorSystemes GenreProduit() = 0;
  virtual TypeGenreApplicationVexor GenreApplication() = 0;
  virtual TypeVersion Version() = 0;
  virtual std::string NomPoste() = 0;
  // False when the client came through a relay, whose GUID IdentifiantPasserelle gives.
  virtual bool ConnexionDirecte() = 0;
  virtual TGUID IdentifiantPasserelle() = 0;
};

struct IInformationsSessionClientHttp : IInterface {
  QV_INTERFACE("{99B1762A-5A9B-4344-A220-A40164787372}");
  virtual std::string NomEspace() = 0;
};

struct IInformationsSessionApi : IInterface {
  QV_INTERFACE("{D2C1951F-616C-46F5-A230-ACFB7EE466B1}");
  virtual TypeProduitVexorSystemes GenreProduit() = 0;
};

class TInformationsSessionApplicative : public TAvecInterfaces<TObjetInterfacable, IInformationsSessionApplicative> {
public:
  TInformationsSessionApplicative(TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenreApplication, TypeVersion AVersion)
      : TAvecInterfaces(true), FGenreProduit(AProduit), FGenreApplication(AGenreApplication), FVersion(std::move(AVersion)) {}
  TypeProduitVexorSystemes GenreProduit() override { return FGenreProduit; }
  TypeGenreApplicationVexor GenreApplication() override { return FGenreApplication; }
  TypeVersion Version() override { return FVersion; }

private:
  TypeProduitVexorSystemes FGenreProduit;
  TypeGenreApplicationVexor FGenreApplication;
  TypeVersion FVersion;
};

class TInformationsSessionClientExecutable : public TAvecInterfaces<TObjetInterfacable, IInformationsSessionClientExecutable> {
public:
  TInformationsSessionClientExecutable(TypeProduitVexorSystemes AProduit, TypeGenreApplicationVexor AGenreApplication, TypeVersion AVersion,
                                       std::string ANomPoste, bool AConnexionDirecte, const TGUID& AIdentifiantPasserelle)
      : TAvecInterfaces(true),
        FGenreProduit(AProduit),
        FGenreApplication(AGenreApplication),
        FVersion(std::move(AVersion)),
        FNomPoste(std::move(ANomPoste)),
        FConnexionDirecte(AConnexionDirecte),
        FIdentifiantPasserelle(AIdentifiantPasserelle) {}
  TypeProduitVexorSystemes GenreProduit() override { return FGenreProduit; }
  TypeGenreApplicationVexor GenreApplication() override { return FGenreApplication; }
  TypeVersion Version() override { return FVersion; }
  std::string NomPoste() override { return FNomPoste; }
  bool ConnexionDirecte() override { return FConnexionDirecte; }
  TGUID IdentifiantPasserelle() override { return FIdentifiantPasserelle; }

private:
  TypeProduitVexorSystemes FGenreProduit;
  TypeGenreApplicationVexor FGenreApplication;
  TypeVersion FVersion;
  std::string FNomPoste;
  bool FConnexionDirecte;
  TGUID FIdentifiantPasserelle;
};

class TInformationsSessionClientHttp : public TAvecInterfaces<TObjetInterfacable, IInformationsSessionClientHttp> {
public:
  explicit TInformationsSessionClientHttp(std::string ANomEspace) : TAvecInterfaces(true), FNomEspace(std::move(ANomEspace)) {}
  std::string NomEspace() override { return FNomEspace; }

private:
  std::string FNomEspace;
};

class TInformationsSessionApi : public TAvecInterfaces<TObjetInterfacable, IInformationsSessionApi> {
public:
  explicit TInformationsSessionApi(TypeProduitVexorSystemes AProduit) : TAvecInterfaces(true), FGenreProduit(AProduit) {}
  TypeProduitVexorSystemes GenreProduit() override { return FGenreProduit; }

private:
  TypeProduitVexorSystemes FGenreProduit;
};

// Typed lookups over a session's permanent extensions; a missing one raises the
// dictionary's "Extension non recensée %s".
inline TRef<IInformationsSessionApplicative> InformationsSessionApplicative(const TDictionnaireExtensions& AExtensions) {
  return AExtensions.Get<IInformationsSessionApplicative>();
}
inline TRef<IInformationsSessionClientExecutable> InformationsSessionClientExecutable(const TDictionnaireExtensions& AExtensions) {
  return AExtensions.Get<IInformationsSessionClientExecutable>();
}
inline TRef<IInformationsSessionClientHttp> InformationsSessionClientHttp(const TDictionnaireExtensions& AExtensions) {
  return AExtensions.Get<IInformationsSessionClientHttp>();
}
inline TRef<IInformationsSessionApi> InformationsSessionApi(const TDictionnaireExtensions& AExtensions) {
  return AExtensions.Get<IInformationsSessionApi>();
}

}  // namespace qv
